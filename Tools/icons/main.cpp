// Draws the launcher icon at the sizes that desktops look for, into an icon theme's folders. The build runs it.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Engine/render/gl/Bitmap.h"

// The try covers the whole function, so any standard exception ends as a message and exit code 1,
// which stops a build.
int main(int argc, char** argv) try {
    using namespace Kestrane;

    std::filesystem::path picture, theme;
    std::string name;
    std::vector<int> sizes;
    CLI::App options("Draws an SVG icon as PNGs, to THEME/<size>x<size>/apps/NAME.png");
    options.add_option("picture", picture, "The SVG icon")->required()->check(CLI::ExistingFile);
    options.add_option("theme", theme, "The icon theme's folder")->required();
    options.add_option("name", name, "The icon's name")->required();
    options.add_option("sizes", sizes, "Its sizes in pixels")->required()->check(CLI::Range(16, 1024));
    CLI11_PARSE(options, argc, argv);

    std::ifstream in(picture, std::ios::binary);
    std::ostringstream svg;
    svg << in.rdbuf();
    for (const int size : sizes) {
        // Each size is drawn afresh from the vector source, not scaled from another bitmap, so
        // small icons stay sharp. The view points into svg, which must stay unchanged during the
        // loop.
        const std::optional<Bitmap> icon = Bitmap::DecodeSvg(svg.view(), size, size);
        // The folder's name promises the size, so a bitmap with other sides is refused: 48 must
        // give 48 by 48.
        if (!icon || icon->width != size || icon->height != size)
            throw std::runtime_error(picture.string() + ": cannot draw it at " + std::to_string(size) + " pixels square");
        const std::filesystem::path folder = theme / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::filesystem::create_directories(folder);
        icon->SavePng(folder / (name + ".png"));
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
