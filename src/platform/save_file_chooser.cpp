#include "platform/save_file_chooser.h"

#include <QFileDialog>

namespace tarvelo {

SaveFileChooser SystemSaveFileChooser(const QString& caption, const QString& filter) {
  return [caption, filter](QWidget* parent, const QString& suggestedPath) {
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
  };
}

}  // namespace tarvelo
