#include "main/start_up.hpp"

int main(int argc, char** argv) { return ovrid_gui::main::run(argc, argv); }
