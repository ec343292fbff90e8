#pragma once

#include <functional>

struct Form1Ui;
struct Spielstand;
class QWidget;
class Rekordbuch;
class Zufall;

// What the parts of the quiz flow share: the main window with its controls,
// the game state, the one source of chance and the stored records.
struct Spielkontext
{
    QWidget &fenster;
    Form1Ui &ui;
    Spielstand &stand;
    Zufall &zufall;
    const Rekordbuch &rekordbuch;
    // Hides the cheat console and discards what was typed into it.
    std::function<void()> konsoleLeeren;
};
