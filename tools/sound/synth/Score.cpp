/*
 * Reads a line of notes into pitches, forces and times, the times in steps. A word is a chord, a
 * rest or a bar line. The running length in the score gives the next word its start and is what
 * the bar lines are checked against.
 */
#include "tools/sound/synth/Score.h"

#include "engine/core/Data.h"

#include <charconv>
#include <cmath>
#include <ranges>

namespace sound {
namespace {

using engine::DataError;

double ParsePitch(std::string_view name) {
    // A letter's place in this text is its distance from C in semitones, the blanks being the
    // black keys.
    constexpr std::string_view kSemitones = "C D EF G A B";
    constexpr int kConcertA = 4 * 12 + 9;
    if (name == "x")
        return 1;
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if ((name.size() != 2 && !altered) || kSemitones.find(name[0]) == std::string_view::npos || name.back() < '0' ||
        name.back() > '8')
        throw DataError("not a note");
    const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
    // For "Bb3" this is 36 + 11 - 1 = 46, which is 11 semitones below concert A at 57, so about
    // 233 Hz.
    const int semitone = (name.back() - '0') * 12 + static_cast<int>(kSemitones.find(name[0])) + accidental;
    return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

/// Cuts a mark and its number off the end of a word; 1 when the word has no such mark.
double TakeSuffix(std::string_view& word, char mark) {
    const std::size_t place = word.find(mark);
    if (place == std::string_view::npos)
        return 1;
    double number = 0;
    const char* end = word.data() + word.size();
    // The number must reach the end of the word, so "*0.5x" is refused. A mark with nothing after
    // it leaves the number at 0 and is refused by the second test.
    if (std::from_chars(word.data() + place + 1, end, number).ptr != end || !(number > 0))
        throw DataError(std::string("a positive number must follow '") + mark + "'");
    word = word.substr(0, place);
    return number;
}

void AppendWord(Score& score, std::string_view word) {
    // The force is written last, so it must come off first: in "C4+E4:2*0.5" the ':' would
    // otherwise be followed by "2*0.5", which is no number.
    const double force = TakeSuffix(word, '*');
    const double steps = TakeSuffix(word, ':');
    if (word != "-") {
        int rank = 0;
        // The notes of a chord share their start; the rank, from 0 up, tells them apart for
        // strumming.
        for (const auto name : std::views::split(word, '+'))
            score.notes.push_back({score.steps, steps, ParsePitch({name.begin(), name.end()}), force, rank++});
    }
    // Rests move the time on as well.
    score.steps += steps;
}

} // namespace

Score ParseScore(std::string_view text) {
    Score score;
    int bars = 0;
    double barSteps = 0;
    for (const auto piece : std::views::split(text, ' ')) {
        const std::string_view word(piece.begin(), piece.end());
        if (word == "|") {
            // The first bar line sets the length of a bar. If it stands at step 8, the third must
            // stand at 24, give or take rounding. What follows the last bar line is not checked.
            if (++bars == 1)
                barSteps = score.steps;
            if (std::abs(score.steps - bars * barSteps) > 1e-6)
                throw DataError("bar " + std::to_string(bars) + " is not as long as the first");
        } else if (!word.empty()) {
            engine::Within(word, [&] { AppendWord(score, word); });
        }
    }
    // Rests alone are refused too. A score that gets through is longer than zero steps, which
    // WrittenNotes needs for its division.
    if (score.notes.empty())
        throw DataError("no notes");
    return score;
}

} // namespace sound
