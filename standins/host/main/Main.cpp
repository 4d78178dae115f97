/*
 * Hands the command line to RunProgram and exits with its status.
 */
#include "standins/host/Program.h"

int main(int argc, char** argv) {
    return billiards::host::RunProgram(argc, argv);
}
