// Reads the pages of a printed worked solution as pictures (pdftoppm -ppm,
// without anti-aliasing) and the boxes of its words (pdftotext -bbox), and
// fails when a pixel of the covering lines' colour lies on a number: inside
// the extent of a word's ink, where the ink is what is near black. It also
// fails when no number has a line beside it, as then it checked nothing.
//   line_pixel_check DPI RED GREEN BLUE WORDS.html PAGE.ppm...
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    const unsigned char* At(int x, int y) const { return &rgb[3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x))]; }
};

bool ReadPpm(const std::string& path, Picture& picture)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    in >> magic >> picture.width >> picture.height >> maximum;
    in.get();
    if (magic != "P6" || maximum != 255 || picture.width <= 0 || picture.height <= 0) return false;
    picture.rgb.resize(3 * static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    in.read(reinterpret_cast<char*>(picture.rgb.data()), static_cast<std::streamsize>(picture.rgb.size()));
    return static_cast<std::size_t>(in.gcount()) == picture.rgb.size();
}

struct Word {
    double xMin, yMin, xMax, yMax;
    std::string text;
};

struct Box {
    int left, top, right, bottom; // inclusive; empty when left > right
};

bool Ink(const unsigned char* pixel) { return pixel[0] < 100 && pixel[1] < 100 && pixel[2] < 100; }

}

int main(int argc, char** argv)
{
    if (argc < 7) {
        std::fprintf(stderr, "usage: line_pixel_check DPI RED GREEN BLUE WORDS.html PAGE.ppm...\n");
        return 2;
    }
    const double scale = std::atof(argv[1]) / 72.0;
    const int line[3] = {std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])};
    const auto isLine = [&](const unsigned char* pixel) {
        for (int i = 0; i < 3; ++i) {
            if (std::abs(pixel[i] - line[i]) > 40) return false;
        }
        return true;
    };
    std::ifstream words(argv[5]);
    const std::string html((std::istreambuf_iterator<char>(words)), std::istreambuf_iterator<char>());
    // The words of each page, in the order of the pages.
    std::vector<std::vector<Word>> pages;
    const std::regex tag(R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (std::sregex_iterator it(html.begin(), html.end(), tag), end; it != end; ++it) {
        const std::smatch& match = *it;
        if (!match[1].matched) {
            pages.emplace_back();
        } else if (!pages.empty()) {
            pages.back().push_back({std::stod(match[1]), std::stod(match[2]), std::stod(match[3]), std::stod(match[4]), match[5]});
        }
    }
    if (pages.size() != static_cast<std::size_t>(argc - 6)) {
        std::fprintf(stderr, "%zu pages of words, %d pictures\n", pages.size(), argc - 6);
        return 1;
    }
    int checked = 0;
    int beside = 0;
    int struck = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        Picture picture;
        if (!ReadPpm(argv[6 + p], picture)) {
            std::fprintf(stderr, "%s: not a picture pdftoppm -ppm writes\n", argv[6 + p]);
            return 1;
        }
        for (const Word& word : pages[p]) {
            bool digit = false;
            for (const char c : word.text) digit = digit || std::isdigit(static_cast<unsigned char>(c)) != 0;
            if (!digit) continue;
            Box box{static_cast<int>(word.xMin * scale), static_cast<int>(word.yMin * scale),
                    static_cast<int>(word.xMax * scale), static_cast<int>(word.yMax * scale)};
            box.right = std::min(box.right, picture.width - 1);
            box.bottom = std::min(box.bottom, picture.height - 1);
            Box ink{box.right + 1, box.bottom + 1, box.left - 1, box.top - 1};
            for (int y = box.top; y <= box.bottom; ++y) {
                for (int x = box.left; x <= box.right; ++x) {
                    if (!Ink(picture.At(x, y))) continue;
                    ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y)};
                }
            }
            if (ink.left > ink.right) continue;
            ++checked;
            bool hit = false;
            for (int y = ink.top; y <= ink.bottom && !hit; ++y) {
                for (int x = ink.left; x <= ink.right && !hit; ++x) hit = isLine(picture.At(x, y));
            }
            if (hit) {
                ++struck;
                std::fprintf(stderr, "page %zu: a covering line strikes \"%s\" at (%.1f, %.1f) pt\n", p + 1, word.text.c_str(), word.xMin, word.yMin);
            }
            // A line within a few pixels of the number, on either side or
            // above or below it: a covered value.
            const int margin = std::max(3, static_cast<int>(4 * scale));
            bool near = false;
            for (int y = std::max(0, ink.top - margin); y <= std::min(picture.height - 1, ink.bottom + margin) && !near; ++y) {
                for (int x = std::max(0, ink.left - margin); x <= std::min(picture.width - 1, ink.right + margin) && !near; ++x) {
                    near = isLine(picture.At(x, y));
                }
            }
            if (near) ++beside;
        }
    }
    std::printf("%d numbers, %d beside a covering line, %d struck\n", checked, beside, struck);
    if (beside == 0) {
        std::fprintf(stderr, "no number beside a covering line: the lines' colour is not on the pages\n");
        return 1;
    }
    return struck == 0 ? 0 : 1;
}
