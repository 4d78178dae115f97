/*
 * Works out the start, length, pitch and force of the notes in a layer. Written notes are turned
 * from steps into seconds and go round until a loop is full; a layer with neither notes nor an
 * instrument gets a single default note. Then the repeat multiplies the list, and the delay and
 * looseness come last, so each repetition is loosened on its own.
 */
#include "tools/sound/synth/Rhythm.h"

#include "tools/sound/synth/Voices.h"

#include <cmath>

namespace sound {
namespace {

using engine::Data;
using engine::DataError;
using engine::Random;

constexpr double kLooseForceShare = 0.15;

std::string JoinLines(const Data& text) {
    if (text.IsText())
        return text.AsText();
    std::string joined;
    // The blank keeps the last word of one line apart from the first word of the next. A surplus
    // blank does no harm, as ParseScore skips empty words.
    for (const Data& line : text.Items())
        joined += line.AsText() + ' ';
    return joined;
}

/// In a loop the line starts over until the loop is full.
std::vector<Note> WrittenNotes(const Data& layer, const Data& recipe) {
    const Score score = ParseScore(JoinLines(layer["notes"]));
    // A layer's own step goes before the recipe's.
    const double step = AsPositive(layer.Find("step") ? layer["step"] : recipe["step"]);
    // In a loop of 8 s, a score of 16 steps of 0.25 s takes 4 s and is played twice. Outside a
    // loop it is played once.
    const double rounds = recipe.Get("loop", false).AsBool() ? recipe["length"].AsDouble() / (score.steps * step) : 1;
    // The tolerance allows for steps that a double cannot hold exactly.
    if (std::abs(rounds - std::round(rounds)) > 1e-4)
        throw DataError("the notes do not fill the loop evenly");
    const double swing = recipe.Get("swing", 0).AsDouble();
    const double strum = layer.Get("strum", 0).AsDouble();

    std::vector<Note> notes;
    for (int round = 0; round < std::lround(rounds); ++round) {
        for (Note note : score.notes) {
            const double place = note.start + round * score.steps;
            // Places are counted from the start of the loop, and just the odd whole ones are off
            // the beat: 1 and 3 swing, 1.5 does not. With a swing of 0.2 and a step of 0.5 s,
            // place 1 sounds at 0.6 s.
            const bool offBeat = std::fmod(place, 2) == 1;
            // The strum is in seconds, not steps: at 0.02 the third note of a chord comes 0.04 s
            // after the first.
            note.start = (place + (offBeat ? swing : 0)) * step + note.rank * strum;
            note.length *= step;
            notes.push_back(note);
        }
    }
    return notes;
}

/// Bounces, rattles and showers: the notes again and again, each time changed a little.
std::vector<Note> Repeated(const std::vector<Note>& notes, const Data& repeat, Random& random) {
    repeat.AllowOnly({"count", "gap", "hasten", "fade", "rise", "scatter"});
    const float scatter = repeat.Get("scatter", 0).AsFloat();
    const auto vary = [&] { return std::exp2(random.Range(-scatter, scatter)); };
    double gap = AsPositive(repeat["gap"]);
    // Serves as a running total: the start is the shift so far, the pitch and force are the
    // factors so far.
    Note change;
    std::vector<Note> all;
    for (int i = 0; i < repeat["count"].AsInt(); ++i) {
        for (const Note& note : notes)
            all.push_back({note.start + change.start, note.length, note.pitch * change.pitch * vary(),
                           note.force * change.force * vary() * vary()});
        // Changes take effect from the next repetition on. Without scatter, a gap of 0.4 and a
        // hasten of 2 put the repetitions 0.4, 0.2 and 0.1 s apart.
        change.start += gap * vary() * vary() * vary();
        change.force *= repeat.Get("fade", 1).AsDouble();
        change.pitch *= AsPositive(repeat.Get("rise", 1));
        gap /= AsPositive(repeat.Get("hasten", 1));
    }
    return all;
}

} // namespace

std::vector<Note> PlaceNotes(const Data& layer, const Data& recipe, Random& random) {
    const bool written = layer.Find("notes") || layer.Find("instrument");
    std::vector<Note> notes = written ? WrittenNotes(layer, recipe) : std::vector<Note>(1);
    if (const Data* repeat = layer.Find("repeat"))
        notes = Repeated(notes, *repeat, random);
    const double delay = layer.Get("at", 0).AsDouble();
    const double loose = layer.Get("loose", 0).AsDouble();
    for (Note& note : notes) {
        // This draw is made even when loose is 0; the one for the force is made only with
        // looseness.
        note.start += delay + loose * random.Value();
        if (loose > 0)
            note.force *= 1 - kLooseForceShare * random.Value();
    }
    return notes;
}

} // namespace sound
