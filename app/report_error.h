#pragma once
// The default report of a failure that leaves an event handler (start-up
// installs ReportError as the windows' failure reporter), and the report of a
// failure that stops start-up.
#include <functional>
#include <string_view>

#include <QString>

namespace brixo {

// One error box: critical icon, one OK button, application-modal; returns when
// the user has dismissed it.
using ErrorBox = std::function<void(const QString& caption, const QString& text)>;

void ShowErrorMessageBox(const QString& caption, const QString& text);
// Replaces the box every report goes through (tests record instead of
// blocking); returns the one it replaces.
ErrorBox SetErrorBox(ErrorBox box);

// Captioned ApplicationTitle(); the text is ErrorReportText(message).
void ReportError(std::string_view message);

// "Exception %s in module %s at %p.\n%s%s"
QString ApplicationErrorText(std::string_view kind, QStringView module, const void* address, std::string_view message);
// The box captioned "Application Error" that precedes exit code 1.
void ReportApplicationError(std::string_view kind, std::string_view message, const void* address);

}  // namespace brixo
