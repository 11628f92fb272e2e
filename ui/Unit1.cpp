/*
 * Runs the main window: it computes the metres from three edit fields into a fourth, switches the
 * language of the captions, and opens the publisher's site on creation, on closing and from a
 * button. Each language handler passes its caption set to ApplyCaptionSet, which finds its targets
 * by design name through CaptionTarget, among the three forms or inside this window.
 */
#include "Unit1.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QMenuBar>
#include <string>

#include "Unit2.h"
#include "Unit3.h"
#include "handler_failures.h"
#include "site_launcher.h"
#include "brixo/config.h"
#include "calc/calculate_meters.h"
#include "controls.h"
#include "lang/caption_catalogue.h"
#include "lang/caption_set.h"
#include "lang/system_number_format.h"
#include "menu_captions.h"
#include "utf8_text.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(brixo::SiteLauncher& launcher, QWidget* parent)
    : TForm(QSize(857, 169), parent), launcher_(launcher)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(FromUtf8(brixo::ComposedTitle("BRIXO v1.1 Programa para medir los metros lanzados by ONDAVERA",
                                                 brixo::PublisherSiteHost)));
    LoadMenu();
    LoadDesign();
    // Given when the window first becomes active, with its text selected.
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::DoCreate()
{
    brixo::RunReportingFailures([this] { FormCreate(); });
}

void TForm1::OpenPublisherSite()
{
    launcher_.Open(brixo::PublisherSiteUrl());
}

// FormClose runs before the base class handles the event, so the site opens even when the event is
// then refused, whereas Closed is emitted only for an accepted one.
void TForm1::closeEvent(QCloseEvent* event)
{
    brixo::RunReportingFailures([this] { FormClose(); });
    TForm::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}

// Forms are looked up in a table first, because findChild searches only descendants and so never
// returns this window itself. The result is null for an unknown name or a form whose pointer is
// null.
QObject* TForm1::CaptionTarget(const QString& name) const
{
    const std::pair<QString, QWidget*> windows[] = {
        {QStringLiteral("Form1"), const_cast<TForm1*>(this)},
        {QStringLiteral("Form2"), Form2},
        {QStringLiteral("Form3"), Form3},
    };
    for (const auto& [windowName, window] : windows) {
        if (windowName == name)
            return window;
    }
    return findChild<QObject*>(name);
}

void TForm1::ApplyCaptionSet(const brixo::CaptionSet& captions)
{
    for (const brixo::CaptionWrite& write : brixo::CaptionWrites(captions, brixo::PublisherSiteHost)) {
        QObject* target = CaptionTarget(FromUtf8(brixo::DesignName(write.slot)));
        const QString text = FromUtf8(write.text);
        const auto slot = static_cast<int>(write.slot);
        // The slot's number decides the kind of target: 0 to 2 are window titles, 3 to 7 menu
        // items, the rest controls. Inserting or reordering slots means changing these limits too.
        switch (slot <= 2 ? 0 : slot <= 7 ? 1 : 2) {
        case 0:
            // qobject_cast gives null for a null target or one of another type, and the caption is
            // then skipped.
            if (auto* window = qobject_cast<QWidget*>(target))
                window->setWindowTitle(text);
            break;
        case 1:
            if (auto* item = qobject_cast<QAction*>(target))
                SetMenuCaption(item, text);
            break;
        default:
            if (auto* control = qobject_cast<QWidget*>(target))
                SetControlCaption(control, text);
            break;
        }
    }
}

void TForm1::Nuevo1Click()
{
    for (TEdit* field : {Edit1, Edit2, Edit3, Edit4})
        field->setText(QStringLiteral("0"));
}

void TForm1::Button2Click()
{
    const std::string meters = brixo::CalculateMeters(Edit1->text().toStdString(), Edit2->text().toStdString(),
                                                      Edit3->text().toStdString(), brixo::SystemNumberFormat());
    Edit4->setText(FromUtf8(meters));
}

void TForm1::FormCreate()
{
    OpenPublisherSite();
}

void TForm1::FormClose()
{
    OpenPublisherSite();
}

void TForm1::Button1Click()
{
    OpenPublisherSite();
}

void TForm1::Salir1Click()
{
    // Goes through closeEvent, so leaving by the menu also runs FormClose and can emit Closed.
    close();
}

void TForm1::SobreBrixo1Click()
{
    if (Form2)
        Form2->ShowModal();
}

void TForm1::Acercade1Click()
{
    if (Form3)
        Form3->ShowModal();
}

// This handler and the six after it differ only in the language.
void TForm1::English1Click()
{
    ApplyCaptionSet(brixo::Captions(brixo::Language::English));
}

void TForm1::Italiano1Click()
{
    ApplyCaptionSet(brixo::Captions(brixo::Language::Italiano));
}

void TForm1::Portugus1Click()
{
    ApplyCaptionSet(brixo::Captions(brixo::Language::Portugues));
}

void TForm1::Franais1Click()
{
    ApplyCaptionSet(brixo::Captions(brixo::Language::Francais));
}

void TForm1::Deutsch1Click()
{
    ApplyCaptionSet(brixo::Captions(brixo::Language::Deutsch));
}

void TForm1::Valencia1Click()
{
    ApplyCaptionSet(brixo::Captions(brixo::Language::Valencia));
}

void TForm1::Espaol1Click()
{
    ApplyCaptionSet(brixo::Captions(brixo::Language::Espanol));
}
