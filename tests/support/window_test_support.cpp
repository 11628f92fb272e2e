#include "tests/support/window_test_support.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "app/application_title.h"
#include "app/design_look.h"
#include "app/report_error.h"
#include "ui/handler_failures.h"

namespace {
void FailOnBox(const QString& caption, const QString& text)
{
    std::fprintf(stderr, "unexpected error box \"%s\": %s\n", qPrintable(caption), qPrintable(text));
    std::abort();
}
}  // namespace

RecordedBoxes::RecordedBoxes()
{
    brixo::SetErrorBox([this](const QString& caption, const QString& text) { shown.append({caption, text}); });
}

RecordedBoxes::~RecordedBoxes()
{
    brixo::SetErrorBox(FailOnBox);
}

void PrepareWindowTests()
{
    brixo::SetFailureReporter(brixo::ReportError);
    brixo::SetErrorBox(FailOnBox);
    brixo::SetApplicationTitle(QStringLiteral("Tool"));
    UseDesignLook(*qApp);
}
