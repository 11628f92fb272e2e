#pragma once
// Fields announced by someone else's caption: assistive technology reads a
// field's accessible name and description, which here are the captions of a
// label, a button or a menu item, kept current as the language changes them.
class QAction;
class QString;
class QWidget;

enum class AccessibleText { Name, Description };

// The control's caption, now and after every SetControlCaption.
void LendCaption(QWidget* control, QWidget* field, AccessibleText text);
// The menu item's caption, now and after every SetMenuCaption.
void LendCaption(QAction* item, QWidget* field, AccessibleText text);

// SetControlCaption hands each new caption to the fields it is lent to.
void PassOnCaption(const QWidget* control, const QString& caption);
