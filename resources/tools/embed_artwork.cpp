// Turns the committed pictures into C++ arrays of ready pixels, so that the
// program shows them without reading a picture file or loading a decoder.
// Run by the build.
//
//   embed_artwork <output.cpp> <picture.png>...
//
// A picture named name@2x.png is `name` at twice the density.

#include <QtCore/QFileInfo>
#include <QtGui/QImage>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: embed_artwork <output.cpp> <picture.png>...\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::fprintf(out, "// Made by embed_artwork from the committed pictures.\n\n#include \"ui/embedded_artwork.h\"\n\n"
                      "namespace vantorel::ui {\n\nnamespace {\n\n");
    QString table;
    for (int i = 2; i < argc; ++i) {
        const QImage image = QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A picture that fails to load is a null image and stays null through the conversion, so
        // this one check covers both steps.
        if (image.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        QString name = QFileInfo(QString::fromLocal8Bit(argv[i])).completeBaseName();
        const int density = name.endsWith(QLatin1String("@2x")) ? 2 : 1;
        // The density mark is three characters long, so "icon@2x" becomes "icon"; a name without
        // it loses nothing.
        name.chop(density == 2 ? 3 : 0);
        // The array is named after the argument's index, because a file name such as
        // "version-banner" is no C++ identifier.
        std::fprintf(out, "constexpr quint32 picture%d[] = {", i);
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                std::fprintf(out, "%s0x%08x,", (y * image.width() + x) % 8 == 0 ? "\n    " : " ", line[x]);
            }
        }
        std::fprintf(out, "\n};\n\n");
        // The table rows are gathered while the arrays are written, since the table refers to the
        // arrays and has to follow them in the output.
        table += QStringLiteral("        {\"%1\", %2, %3, %4, picture%5},\n")
                     .arg(name)
                     .arg(density)
                     .arg(image.width())
                     .arg(image.height())
                     .arg(i);
    }
    // The generated table is a static local, so the returned span stays valid after the call.
    std::fprintf(out,
                 "}  // namespace\n\nstd::span<const EmbeddedPicture> embeddedPictures() {\n"
                 "    static constexpr EmbeddedPicture pictures[] = {\n%s    };\n    return pictures;\n}\n\n"
                 "}  // namespace vantorel::ui\n",
                 qPrintable(table));
    // Closing writes out what is still buffered, so a failure at this point also has to reach the
    // build as a non-zero exit code.
    return std::fclose(out) == 0 ? 0 : 1;
}
