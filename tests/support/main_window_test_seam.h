/*
 * Copies the main window's private pointers to its controls and commands into public members,
 * once, when the seam is built. A test then works on the very objects the window holds, while the
 * seam owns none of them and must not be used after the window is gone. Because the pointers are
 * taken at construction, one that the window replaced later would not be seen here.
 */
#pragma once
// The main window keeps its controls, commands and handlers private: tests and
// benchmarks reach the controls and commands here, by the names the window
// gives them, and drive the handlers through them as a user would.
#include <array>

#include "ui/main_window.h"

namespace brixo {

struct MainWindowTestSeam {
    // Takes the window by const reference because only pointers are read; what they point to can
    // still be changed through the seam.
    explicit MainWindowTestSeam(const MainWindow& window)
        : turnsPanel(window.turnsPanel),
          turnsLabel(window.turnsLabel),
          ratioLabel(window.ratioLabel),
          diameterLabel(window.diameterLabel),
          metresLabel(window.metresLabel),
          turnsField(window.turnsField),
          ratioField(window.ratioField),
          diameterField(window.diameterField),
          resultField(window.resultField),
          resultButton(window.resultButton),
          webButton(window.webButton),
          examplePanel(window.examplePanel),
          exampleTurns(window.exampleTurns),
          exampleResult(window.exampleResult),
          exampleResultButton(window.exampleResultButton),
          menuBar(window.menuBar),
          newCommand(window.newCommand),
          languageMenu(window.languageMenu),
          languageCommands(window.languageCommands),
          helpMenu(window.helpMenu),
          helpCommand(window.helpCommand),
          helpSeparator(window.helpSeparator),
          aboutCommand(window.aboutCommand),
          exitCommand(window.exitCommand)
    {}

    GroupBox* turnsPanel;
    AutoSizeLabel* turnsLabel;
    AutoSizeLabel* ratioLabel;
    AutoSizeLabel* diameterLabel;
    AutoSizeLabel* metresLabel;
    EditField* turnsField;
    EditField* ratioField;
    EditField* diameterField;
    EditField* resultField;
    PushButton* resultButton;
    PushButton* webButton;
    GroupBox* examplePanel;
    AutoSizeLabel* exampleTurns;
    AutoSizeLabel* exampleResult;
    PushButton* exampleResultButton;

    QMenuBar* menuBar;
    QAction* newCommand;
    QAction* languageMenu;
    // Indexed by the numeric value of a Language, as LanguageCommand does, so the order must be
    // that of the enum.
    std::array<QAction*, brixo::LanguageCount> languageCommands;
    QAction* helpMenu;
    QAction* helpCommand;
    QAction* helpSeparator;
    QAction* aboutCommand;
    QAction* exitCommand;
};

}  // namespace brixo
