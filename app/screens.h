#pragma once

class Dialogs;
class ScreenRegistry;
struct ProgramState;

// Registers every screen of the program under its name.
void registerScreens(ScreenRegistry &screens, ProgramState &state, Dialogs &dialogs);
