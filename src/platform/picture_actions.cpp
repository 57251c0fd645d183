/*
 * Gives a view's widget a right-button menu whose items render the view on demand. "Save
 * picture..." asks for a name, completes its extension and writes the file through SavePicture.
 * "Copy picture" renders through RenderPicture and puts the image on the clipboard. Both items
 * call `drawing` only when triggered, so the "White background" check is read at that moment. Both
 * do their work inside `run` and report one line to `log`.
 */
#include "platform/picture_actions.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QWidget>
#include <utility>

#include "platform/dialog_folder.h"

namespace velk {

namespace {

const QString kPngFilter = QStringLiteral("PNG picture (*.png)");
const QString kSvgFilter = QStringLiteral("SVG picture (*.svg)");

// The name chosen in the dialog, with the extension of the chosen kind when it has none.
QString WithExtension(QString path, const QString& filter) {
  // An extension already typed is kept even when it disagrees with the chosen kind: "a.svg" saved
  // under the PNG filter stays SVG.
  if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ||
      path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
    return path;
  }
  // "plot" with the SVG filter chosen becomes "plot.svg"; with any other filter it becomes
  // "plot.png".
  return path + (filter == kSvgFilter ? QStringLiteral(".svg") : QStringLiteral(".png"));
}

}  // namespace

QAction* AddPictureActions(QWidget* widget, PictureSource source,
                           std::function<void(const std::string&)> log,
                           std::function<void(const std::function<void()>&)> run,
                           DialogFolder* folder) {
  // With this policy the widget's own actions, added below, form its context menu.
  widget->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* save = new QAction(QStringLiteral("Save picture..."), widget);
  auto* copy = new QAction(QStringLiteral("Copy picture"), widget);
  widget->addAction(save);
  widget->addAction(copy);
  QAction* white = nullptr;
  if (source.drawOnWhite) {
    white = new QAction(QStringLiteral("White background"), widget);
    white->setCheckable(true);
    widget->addAction(white);
  }
  // The drawing the check item chooses when the picture is made.
  const auto drawing = [source, white]() -> PictureProcedure {
    // `white` exists only when drawOnWhite was given, so the white drawing is never an empty
    // procedure here.
    return white && white->isChecked() ? source.drawOnWhite : source.draw;
  };
  QObject::connect(save, &QAction::triggered, widget, [widget, source, drawing, log, run, folder] {
    // The dialog writes the filter the user picked back into `filter`, which WithExtension then
    // reads.
    QString filter = kPngFilter;
    const QString name = QStringLiteral("picture.png");
    const QString chosen = QFileDialog::getSaveFileName(
        widget->window(), QStringLiteral("Save picture"), folder ? folder->StartWith(name) : name,
        kPngFilter + QStringLiteral(";;") + kSvgFilter, &filter);
    // An empty name means the dialog was cancelled: nothing is remembered or written.
    if (chosen.isEmpty()) return;
    if (folder) folder->Remember(chosen);
    const std::string path = WithExtension(chosen, filter).toStdString();
    run([&] {
      const QSize size = source.size();
      const std::string failure = SavePicture(path, size.width(), size.height(), drawing());
      log(failure.empty() ? "Picture saved in file " + path
                          : "* Could not write file " + path + ": " + failure);
    });
  });
  QObject::connect(copy, &QAction::triggered, widget, [source, drawing, log, run] {
    run([&] {
      const QSize size = source.size();
      QGuiApplication::clipboard()->setImage(RenderPicture(size.width(), size.height(), drawing()));
      log("Picture copied");
    });
  });
  return save;
}

}  // namespace velk
