/*
 * Renders a drawing procedure either onto a black RGB32 image, for PNG files and the clipboard, or
 * into an in-memory SVG document through a vector PainterCanvas. The whole file's bytes are
 * produced before the file is opened, so an encoding failure or an unknown extension never creates
 * or truncates a file.
 */
#include "platform/picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QString>
#include <QSvgGenerator>

#include "platform/image_canvas.h"

namespace velk {

namespace {

bool EndsWith(const QString& path, const char* extension) {
  return path.endsWith(QLatin1String(extension), Qt::CaseInsensitive);
}

QByteArray RenderSvg(int width, int height, const PictureProcedure& draw) {
  QByteArray svg;
  QBuffer buffer(&svg);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(width, height));
  generator.setViewBox(QRect(0, 0, width, height));
  generator.setResolution(96);
  generator.setTitle(QStringLiteral("VELK"));
  {
    // The vector flag makes the canvas draw in copy mode and draw hatches as lines, which the SVG
    // can hold.
    PainterCanvas canvas(generator, width, height, true);
    draw(canvas);
  }  // the painter ends here and the generator completes the document
  return svg;
}

}  // namespace

QImage RenderPicture(int width, int height, const PictureProcedure& draw) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    ImageCanvas canvas(image);
    draw(canvas);
  }
  return image;
}

std::string SavePicture(const std::string& path, int width, int height,
                        const PictureProcedure& draw) {
  const QString name = QString::fromStdString(path);
  // Checked before rendering, so an empty view never reaches the painter or the file.
  if (width < 1 || height < 1) return "the picture has no pixels";
  QByteArray bytes;
  if (EndsWith(name, ".svg")) {
    bytes = RenderSvg(width, height, draw);
  } else if (EndsWith(name, ".png")) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!RenderPicture(width, height, draw).save(&buffer, "PNG")) return "PNG encoding failed";
  } else {
    return "the name must end in .png or .svg";
  }
  QFile file(name);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    return file.errorString().toStdString();
  }
  // A short write or a failed flush is reported with the file's own error text.
  if (file.write(bytes) != bytes.size() || !file.flush()) return file.errorString().toStdString();
  return {};
}

}  // namespace velk
