/*
 * Wraps the system save dialog as a SaveFileChooser, keeping caption, filter and suffix by value
 * so that each call opens a fresh modal dialog.
 */
#include "platform/save_file_chooser.h"

#include <QFileDialog>

namespace tarvelo {

SaveFileChooser SystemSaveFileChooser(const QString& caption, const QString& filter, const QString& suffix) {
  return [caption, filter, suffix](QWidget* parent, const QString& suggestedPath) {
    QFileDialog dialog(parent, caption, suggestedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(suggestedPath);
    // A cancelled dialog, or an accepted one with no file, gives an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().front();
  };
}

}  // namespace tarvelo
