/*
 * Reads the command line into one Request, has a Stage lay the wanted assets out in the world, and
 * runs the application on them. Asking for a picture makes the run headless; such a run quits by
 * itself, and the picture is saved after the loop has returned. A std::exception from any of these
 * steps ends up in main, which prints it to stderr and returns 1.
 */
#include "engine/app/AppCommandLine.h"
#include "engine/app/Display.h"
#include "engine/app/Finger.h"
#include "engine/scene/Scheduler.h"
#include "tools/preview/Stage.h"

#include <fmt/core.h>

namespace {

using namespace engine;

struct Request {
    AppOptions app{.title = "Billiards preview"};
    std::vector<std::string> assets, shown, hidden, texts, sprites;
    std::string picture;
    double seconds = 1;
    float viewHeight = 1.8f;
};

void Declare(CLI::App& commandLine, Request& request) {
    // CLI11 lets a vector option take several words in a row. Here a flag takes one, so in "--show
    // A B" the B is left for the assets; to show both, repeat the flag.
    const auto addList = [&](const char* name, std::vector<std::string>& list, const char* form, const char* help) {
        commandLine.add_option(name, list, help)->type_name(form)->allow_extra_args(false);
    };
    commandLine.add_option("assets", request.assets, "Scenes, templates or sprites, bottom first; NAME or PACK:NAME")
        ->required();
    commandLine.add_option("--png", request.picture, "Runs headless, saves a picture and ends")->type_name("FILE");
    commandLine.add_option("--at", request.seconds, "When to take it, if the script has ended by then; 1 s");
    addList("--show", request.shown, "NODE", "Activates a node");
    addList("--hide", request.hidden, "NODE", "Deactivates a node");
    addList("--text", request.texts, "NODE=TEXT", "Fills in a text");
    addList("--sprite", request.sprites, "NODE=NAME", "Fills in an image");
    commandLine.add_option("--view", request.viewHeight,
                           "Metres seen from bottom to top, where there is no camera; 1.8");
    AddAppOptions(commandLine, request.app);
}

// The order matters. Nodes can be found by path once their assets are in the world, and the camera
// check must see what the assets brought. Hiding comes after showing, so a node named in both
// lists ends up inactive.
void Arrange(const Request& request) {
    preview::Stage stage;
    for (const std::string& name : request.assets)
        stage.Add(name);
    stage.EnsureCamera(request.viewHeight);
    for (const std::string& path : request.shown)
        preview::Stage::SetActive(path, true);
    for (const std::string& path : request.hidden)
        preview::Stage::SetActive(path, false);
    for (const std::string& assignment : request.texts)
        preview::Stage::SetText(assignment);
    for (const std::string& assignment : request.sprites)
        stage.SetSprite(assignment);
}

void Preview(Request request) {
    constexpr double kFullSpeed = 1000;
    // Has to be settled before the speed below is chosen and before the Application is built from
    // these options.
    request.app.headless |= !request.picture.empty();
    // A speed that is already set in the options wins over this one.
    if (request.app.headless && !request.app.speed)
        request.app.speed = kFullSpeed;
    Application application(request.app);
    Arrange(request);
    application.Run([&] {
        // The script, the finger and the clock must all be done, so a script that outlasts --at
        // delays the end. A windowed run does not quit from here.
        const bool played = application.IsScriptDone() && !Finger::Get().IsBusy();
        if (request.app.headless && played && HasReached(Clock::RealTime(), request.seconds))
            application.Quit();
    });
    if (request.picture.empty())
        return;
    application.SaveScreenshot(request.picture);
    fmt::print("{}: {} draw calls\n", request.picture, application.GetDisplay().Draw().drawCalls);
}

} // namespace

int main(int argc, char** argv) {
    try {
        CLI::App commandLine("Shows scenes, panels and sprites from the built packs, without the game's logic.");
        Request request;
        Declare(commandLine, request);
        if (const std::optional<int> status = ParseCommandLine(commandLine, argc, argv))
            return *status;
        Preview(std::move(request));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
