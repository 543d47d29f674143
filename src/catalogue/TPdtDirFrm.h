#pragma once

#include "core/catalogue/PictureFiles.h"
#include "dao/PdtDirInfo.h"

#include <QDialog>
#include <QStringList>

class PdtNode;
class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;
class TPdtImage;
class TPdtRootDirEditFrm;
class TPdtTreeFrm;
class TQryFrm;
class Toolbar;

// "商品图片管理": picture folders that mirror the product tree under a root
// folder, the pictures of the clicked node's folder with a preview, and the
// file operations. Only the root and two flags are stored (SysDao).
class TPdtDirFrm : public QDialog {
    Q_OBJECT
public:
    explicit TPdtDirFrm(QWidget* parent = nullptr);
    ~TPdtDirFrm() override;

    const PdtDirInfo& Settings() const { return info_; }
    // The clicked node's folder; empty before a click found one.
    QString Folder() const { return folder_; }
    TPdtTreeFrm* TreeFrame() const { return tree_; }
    TQryFrm* QueryFrame() const { return qry_; }
    QListWidget* FileList() const { return files_; }
    QLabel* Preview() const { return preview_; }
    QLineEdit* FreeNameBox() const { return freeName_; }
    QLineEdit* NumberBox() const { return number_; }
    QTimer* Timer() const { return timer_; }

    // The buttons' handlers, top to bottom, and the toolbar's.
    void BuildFolders();
    void ResetRoot();
    void OpenFolder();
    void AddPictures();
    void DeleteFile();
    void RenameFree();
    void RenameBySpec();
    void RootSetting();
    void ViewPicture();
    // Copies files into the node's folder (the file dialog and drops).
    void AddFiles(const QStringList& paths);
    void NodeClicked(const PdtNode* node);
    void PreviewRow(int row);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReadSettings();
    void Store();
    bool EnsureRoot();
    void OfferRebuild();
    // The root dialog; true when the root changed.
    bool EditRoot();
    void BuildTree();
    void ShowFiles(const QString& select = {});
    QString SelectedFile() const;
    bool HasSelectedFile();
    void OpenViewer();

    PdtDirInfo info_;
    QString folder_;
    PictureFolder place_; // folder_ as root and names, for every path written
    Toolbar* toolbar_;
    TPdtTreeFrm* tree_;
    TQryFrm* qry_;
    QListWidget* files_;
    QLabel* preview_;
    QLineEdit* freeName_;
    QLineEdit* number_;
    QTimer* timer_;
    TPdtRootDirEditFrm* rootForm_ = nullptr;
    TPdtImage* viewer_ = nullptr;
};
