/*
 * Shows, in a QListWidget, the chain of folders from the root down to the open folder and then
 * that folder's subfolders, each item holding its full path under kPathRole. setPath cleans and
 * checks the folder, stores it in path_, rebuilds the rows through fill, and emits pathChanged
 * only when the path differs. A double click, or Enter through keyPressEvent, reaches openItem,
 * which opens the item's stored path through setPath.
 */
#include "platform/dir_list_box.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>

#include "platform/whole_rows.h"

namespace tarvelo {

namespace {
// Each item keeps its full path here, because its text is indented and, below the root, only the
// folder's last name.
constexpr int kPathRole = Qt::UserRole + 1;

QString CleanFolder(const QString& folder) {
  QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  // Only the root keeps its '/', so one folder always gives one string and the comparison in
  // setPath holds.
  if (clean.size() > 1 && clean.endsWith('/')) clean.chop(1);
  return clean;
}
}  // namespace

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemDoubleClicked, this, &DirListBox::openItem);
  WholeRows::Keep(this);
}

void DirListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    openItem(currentItem());
    event->accept();
    return;
  }
  QListWidget::keyPressEvent(event);
}

bool DirListBox::setPath(const QString& folder) {
  const QString clean = CleanFolder(folder);
  const QFileInfo info(clean);
  // A missing or unreadable folder leaves path_ and the rows as they were.
  if (!info.isDir() || !info.isReadable()) return false;
  const bool changed = clean != path_;
  path_ = clean;
  // fill runs even when the path is unchanged, so opening the same folder again reads its
  // subfolders anew.
  fill();
  if (changed) emit pathChanged(path_);
  return true;
}

void DirListBox::openItem(QListWidgetItem* item) {
  if (item) setPath(item->data(kPathRole).toString());
}

void DirListBox::fill() {
  clear();
  const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
  const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);

  // The chain from the root down to the open folder.
  QStringList chain;
  // Climbing with cdUp and prepending each step: "/home/taro" gives "/", "/home", "/home/taro".
  for (QDir dir(path_);; ) {
    chain.prepend(dir.absolutePath());
    if (dir.isRoot() || !dir.cdUp()) break;
  }
  int depth = 0;
  QListWidgetItem* current = nullptr;
  for (const QString& folder : chain) {
    // The root shows its full path; each deeper level is indented two spaces, so "taro" at depth 2
    // reads "    taro".
    const QString name = depth == 0 ? folder : QFileInfo(folder).fileName();
    auto* item = new QListWidgetItem(openIcon, QString(depth * 2, ' ') + name, this);
    item->setData(kPathRole, folder);
    current = item;
    ++depth;
  }
  // The subfolders of the open folder.
  const QDir open(path_);
  for (const QString& name : open.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto* item = new QListWidgetItem(closedIcon, QString(depth * 2, ' ') + name, this);
    item->setData(kPathRole, open.absoluteFilePath(name));
  }
  // The open folder, the last item of the chain, becomes the highlighted row.
  if (current) setCurrentItem(current);
}

}  // namespace tarvelo
