#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class EntryPanel;
class QComboBox;
class QDateEdit;
class QLineEdit;
class TMyButton1;
class Toolbar;

// The base of the entry forms that book one business event per save (sales,
// purchases, returns, losses, transfers, other income and expenses):
// - the toolbar with the pictures "保存" and "关闭" and the form's hints;
// - the saved mark: set by a booking, cleared by any change of a watched
//   input and whenever the form is shown; saving while it is set only says
//   "信息已保存!";
// - the "操作员" panel (user list with the logged-in user chosen, date
//   picker) and the "确定" picture button; Enter in the entry part saves,
//   Esc closes;
// - the checks' helpers and Post(), which books and reports.
//
// A form derives, builds its panels with EntryPanel, and implements
// ResetEntry() (run when shown) and Save() (its checks and the booking):
//
//     void TMyFrm::Save() {
//         if (!Filled(count_, tr("损耗数量不能为空!")))
//             return;
//         const std::optional<double> count = Number(count_, tr("损耗数量"));
//         if (!count)
//             return;
//         Post([&] { dao_.AddPdtLoss(loss); }, Messages::Saved());
//     }
class EntryForm : public QDialog {
    Q_OBJECT
public:
    struct Hint {
        QString Caption; // "提示1："
        QString Text;
    };

    // The save picture and "确定": "信息已保存!" while the mark is set, else Save().
    void SaveClicked();
    bool IsSaved() const { return saved_; }

    Toolbar* Bar() const { return toolbar_; }
    QWidget* SavePicture() const;
    QWidget* ClosePicture() const;
    TMyButton1* ConfirmButton() const { return confirm_; }
    // Null until MakeOperatorPanel ran.
    QComboBox* OperatorList() const { return operator_; }
    QDateEdit* DateEdit() const { return date_; }

    // The message of a failed booking; the database's own text goes to the details.
    static QString WriteDeniedText(); // Messages::WriteDenied()
    // The hints beside a toolbar's pictures, one line each (query forms too).
    static QWidget* HintBox(const QList<Hint>& hints);

protected:
    EntryForm(const QString& caption, const QList<Hint>& hints, QWidget* parent);

    // Resets the inputs; runs whenever the form is shown (the mark is
    // cleared afterwards).
    virtual void ResetEntry() = 0;
    // The form's checks and its booking (through Post); runs while the mark is clear.
    virtual void Save() = 0;

    // "操作员": the user list (every system user, the logged-in one chosen)
    // and the date picker (today).
    EntryPanel* MakeOperatorPanel(const QString& userLabel, const QString& dateLabel);
    // The "确定" button, and Enter within `area` (the entry part) clicking it.
    TMyButton1* MakeConfirmButton(QWidget* area);

    // Any change of these inputs (line edits, memos, drop-downs) clears the mark.
    void Watch(const QList<QWidget*>& inputs);
    void ClearSaved() { saved_ = false; }

    // Shows `message` and answers false when the box is empty after trimming.
    static bool Filled(const QLineEdit* box, const QString& message);
    // Shows `message` and answers false when `ok` is false.
    static bool Check(bool ok, const QString& message);
    // The number in the box; when it holds none, shows "<name>不是有效的数字!"
    // as an error and answers none.
    static std::optional<double> Number(const QLineEdit* box, const QString& name);
    // As Number, and a number not above 0 shows "<name>必须大于0!" and answers none.
    static std::optional<double> PositiveNumber(const QLineEdit* box, const QString& name);
    // A traded quantity must be above 0 ("<name>必须大于0!"), a unit price
    // at least 0 ("<name>不能小于0!"); shows the message and answers false
    // otherwise.
    static bool PositiveCount(double count, const QString& name);
    static bool NonNegativePrice(double price, const QString& name);
    // Books: on success sets the mark and shows `success`; a database error
    // shows its cause (WriteDeniedText() for a permission problem) with the
    // error's own text as details and leaves the mark clear. Answers whether
    // it booked.
    bool Post(const std::function<void()>& booking, const QString& success);
    // As Post, for a booking that words its own success (a number it was given).
    bool Post(const std::function<QString()>& booking);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Toolbar* toolbar_;
    QComboBox* operator_ = nullptr;
    QDateEdit* date_ = nullptr;
    TMyButton1* confirm_ = nullptr;
    QWidget* confirmArea_ = nullptr;
    bool saved_ = false;
};
