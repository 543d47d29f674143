#pragma once

#include <QDialog>
#include <QList>

class QAction;
class QDate;
class QLabel;
class QMenuBar;
class ModuleColumn;
class TFrmContainer;

// The window the user works in: banner, menu of eleven groups, the left
// column of ten main modules, the function panel and an eight-panel status
// bar. Menu and panel both end in OpenModulForm, which tests the row's
// permission flag and opens the row's form (if that form exists yet).
// The system menu ends in "注销 / 切换用户": the window closes with
// LogOutResult and the login window comes back for the next user.
class TMainFrm : public QDialog {
    Q_OBJECT
public:
    static constexpr int StatusPanelCount = 8;
    // The window's result when the user logged out (not Accepted nor Rejected).
    static constexpr int LogOutResult = 2;

    explicit TMainFrm(QWidget* parent = nullptr);

    void OpenModulForm(int module, int function);
    void SetMainFucBg(int module);
    // The menu's handler: (module, function) from the item's place.
    void MainMenuClick(QAction* item);

    int MainModule() const { return mainModule_; }
    // Text of status panel 1-8.
    QString StatusText(int panel) const;
    QLabel* StatusPanel(int panel) const { return panels_.value(panel - 1); }
    // Background work (the login-time backup) tells its progress in panel 7.
    void ShowWorkStatus(const QString& text) { SetStatus(WorkPanel, text); }
    static constexpr int WorkPanel = 7;
    QMenuBar* Menu() const { return menu_; }
    ModuleColumn* Column() const { return column_; }
    TFrmContainer* Container() const { return container_; }

    // "注销 / 切换用户": asks as leaving does, stores what leaving stores,
    // closes every form still open and then the window (LogOutResult).
    void LogOut();
    QAction* LogOutItem() const { return logOut_; }

    // Ends the run without the question and without writing anything more
    // (after a restore replaced the database under the open forms).
    void EndRun();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    // Asks `question`; on Yes stores the main module and the tree editor's
    // pending changes, as every way out of the window does.
    bool ConfirmLeaving(const QString& title, const QString& question);
    void SetStatus(int panel, const QString& text);
    // Texts of the status panels 5, 6 and 3.
    static QString ModuleText(int module);
    static QString FunctionText(const QString& caption);
    static QString DateText(const QDate& date);
    void ModuleChosen(int module);
    void FunctionChosen(int module, int function);

    int mainModule_ = 0;
    bool ending_ = false;
    QMenuBar* menu_;
    QAction* logOut_ = nullptr;
    ModuleColumn* column_;
    TFrmContainer* container_;
    QList<QLabel*> panels_;
};
