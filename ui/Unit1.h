#pragma once
// The main window: the three input fields and the result, the worked example,
// the menu and the web button.
#include "form.h"

class QAction;
class QMenuBar;
class TButton;
class TEdit;
class TGroupBox;
class TLabel;

namespace brixo {
struct CaptionSet;
class SiteLauncher;
}  // namespace brixo

class TForm1 : public TForm {
    Q_OBJECT
public:
    // Every launch of the publisher's address goes through `launcher`.
    explicit TForm1(brixo::SiteLauncher& launcher, QWidget* parent = nullptr);

    // The window's create event: runs FormCreate once its construction is done.
    void DoCreate();
    void ApplyCaptionSet(const brixo::CaptionSet& captions);
    void OpenPublisherSite();

    QMenuBar* MainMenu1 = nullptr;
    QAction* Nuevo1 = nullptr;
    QAction* Salir1 = nullptr;
    QAction* Ayuda1 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TButton* Button1 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TEdit* Edit4 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label5 = nullptr;
    TGroupBox* GroupBox3 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label12 = nullptr;
    TLabel* Label13 = nullptr;
    TLabel* Label14 = nullptr;
    TLabel* Label15 = nullptr;
    TButton* Button2 = nullptr;
    TButton* Button3 = nullptr;
    QAction* SobreBrixo1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Acercade1 = nullptr;
    QAction* Lenguaje1 = nullptr;
    QAction* English1 = nullptr;
    QAction* Italiano1 = nullptr;
    QAction* Espaol1 = nullptr;
    QAction* Portugus1 = nullptr;
    QAction* Franais1 = nullptr;
    QAction* Deutsch1 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label11 = nullptr;
    QAction* Valencia1 = nullptr;

    void Nuevo1Click();
    void Button2Click();
    void FormCreate();
    void FormClose();
    void Button1Click();
    void Salir1Click();
    void SobreBrixo1Click();
    void Acercade1Click();
    void English1Click();
    void Italiano1Click();
    void Portugus1Click();
    void Franais1Click();
    void Deutsch1Click();
    void Valencia1Click();
    void Espaol1Click();

signals:
    // The window has closed: the application ends.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadDesign();
    void LoadMenu();
    QObject* CaptionTarget(const QString& name) const;

    brixo::SiteLauncher& launcher_;
};

// Set by start-up as soon as the window object exists; lives until the end.
extern TForm1* Form1;
