#include "standins/host/Libraries.h"
#include "standins/host/Program.h"
#include "tests/host/game/TestGame.h"

int main(int argc, char** argv) {
    billiards::host::RegisterLibraries();
    billiards::InstallTestGame();
    return billiards::host::RunProgram(argc, argv);
}
