#pragma once
// Where the user wants a file saved. A window that saves a file of the
// user's choosing receives a chooser in its constructor; the program passes
// the system's save dialog, a test one that answers at once.
#include <QString>
#include <functional>

class QWidget;

namespace tarvelo {

// The path chosen, offered `suggestedPath` (a folder and a file name) over
// the window `parent`; empty when the user cancels.
using SaveFileChooser = std::function<QString(QWidget* parent, const QString& suggestedPath)>;

// The system's save dialog titled `caption`, listing the files that match
// `filter` ("CSVファイル (*.csv)"); a name typed without an extension gets
// `suffix` ("csv"). It asks before a file is replaced.
SaveFileChooser SystemSaveFileChooser(const QString& caption, const QString& filter, const QString& suffix);

}  // namespace tarvelo
