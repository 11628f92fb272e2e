// Keys held with Alt or Ctrl in the text fields: the editing shortcuts work,
// every other chord types nothing. Both kinds of field, the single-line EditField
// and the multi-line TextArea, start with "abc" and the caret at the end.
#include <memory>

#include <QKeySequence>
#include <QTest>

#include "ui/controls.h"
#include "ui/text_area.h"

using namespace brixo;

namespace {
// The caller owns the field, which is destroyed with the returned pointer.
std::unique_ptr<QWidget> FieldWithAbc(const QString& kind)
{
    if (kind == QLatin1String("edit")) {
        // QLineEdit's setText leaves the caret at the end, so this branch needs no move.
        auto edit = std::make_unique<EditField>(nullptr);
        edit->setText(QStringLiteral("abc"));
        return edit;
    }
    auto memo = std::unique_ptr<TextArea>(NewTextArea({"Memo1", QRect(0, 0, 200, 100), false}, nullptr));
    memo->setPlainText(QStringLiteral("abc"));
    // setPlainText leaves the caret at the start; without this move a typed letter would land
    // before "abc".
    memo->moveCursor(QTextCursor::End);
    return memo;
}

QString TextOf(const QWidget* field)
{
    // The cast gives null for a widget that is no QLineEdit, which here means the multi-line
    // field; only these two kinds may be passed.
    if (auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    return qobject_cast<const QPlainTextEdit*>(field)->toPlainText();
}
}  // namespace

class TypingKeysTest : public QObject {
    Q_OBJECT
private slots:
    void chordsTypeNothingButTheEditingShortcutsWork_data()
    {
        QTest::addColumn<QString>("kind");
        // A row's keys are chords separated by commas, and a QKeySequence holds at most four, as
        // many as the cut and paste row uses.
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("text");
        // An X typed after a caret movement shows where the caret went: "xabc" for the start,
        // "abcx" for the end. Letters are sent without Shift unless the chord names it, so the
        // texts expected are in lower case.
        const struct {
            const char* name;
            const char* keys;
            const char* text;
            // clang-format off
        } rows[] = {
            {"a plain letter types", "L", "abcl"},
            {"Alt+letter types nothing", "Alt+L", "abc"},
            {"Alt+Shift+letter types nothing", "Alt+Shift+L", "abc"},
            {"Alt+digit types nothing", "Alt+5", "abc"},
            {"Ctrl+Backspace deletes nothing", "Ctrl+Backspace", "abc"},
            {"Ctrl+Home moves to the start", "Ctrl+Home, X", "xabc"},
            {"Ctrl+Left moves a word back", "Ctrl+Left, X", "xabc"},
            {"Ctrl+End moves to the end", "Ctrl+Home, Ctrl+End, X", "abcx"},
            {"Ctrl+Shift+Home selects to the start", "Ctrl+Shift+Home, X", "x"},
            {"select all, cut and paste twice", "Ctrl+A, Ctrl+X, Ctrl+V, Ctrl+V", "abcabc"},
            {"select all, copy, then paste at the end", "Ctrl+A, Ctrl+C, Ctrl+End, Ctrl+V", "abcabc"},
            {"undo brings a cut back", "Ctrl+A, Ctrl+X, Ctrl+Z", "abc"},
        };
        // clang-format on
        for (const char* kind : {"edit", "memo"}) {
            // Both kinds of field must pass the same 12 rows, which makes 24 runs with names such
            // as "memo: Alt+letter types nothing".
            for (const auto& row : rows)
                QTest::addRow("%s: %s", kind, row.name)
                    << QString::fromLatin1(kind) << QKeySequence(QString::fromLatin1(row.keys))
                    << QString::fromLatin1(row.text);
        }
    }
    void chordsTypeNothingButTheEditingShortcutsWork()
    {
        QFETCH(QString, kind);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, text);
        const std::unique_ptr<QWidget> field = FieldWithAbc(kind);
        QTest::keySequence(field.get(), keys);
        QCOMPARE(TextOf(field.get()), text);
    }
};

QTEST_MAIN(TypingKeysTest)
#include "typing_keys_test.moc"
