#pragma once
// A folder list: the chain of folders from the root down to the open folder,
// then the subfolders of the open folder, indented like a tree. A double
// click, or Enter on the highlighted folder, opens a folder; every change of
// the open folder emits pathChanged. The list shows whole rows only.
#include <QListWidget>
#include <QString>

namespace tarvelo {

class DirListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit DirListBox(QWidget* parent = nullptr);

  // Full path of the open folder, without a trailing separator (but "/" for
  // the root).
  QString path() const { return path_; }
  // Opens `folder`. Returns false (and changes nothing) when it is not a
  // readable folder. Emits pathChanged when the open folder changed.
  bool setPath(const QString& folder);

 signals:
  void pathChanged(const QString& path);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void fill();
  void openItem(QListWidgetItem* item);
  QString path_;
};

}  // namespace tarvelo
