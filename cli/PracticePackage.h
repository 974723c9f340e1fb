#pragma once

#include "ConsoleTexts.h"
#include "SheetTexts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A practice set as a package for a learning platform: one zip holding the
// page's practice view, the set's problems as practice links, and the
// manifest that tells the platform what it is:
//
//   imsmanifest.xml      one organization, one item, one resource (the page)
//   index.html           the page, opened on the set's first problem
//   practice-set.js      the set: its language, title and links
//   package.js           the page's side of the platform's run-time
//   practice.js, sheets.js, atama*.js, atama*.wasm   the page's own files
//
// The page's files come from the built page; the package adds only its own
// two small files and two script tags in index.html.

// Whether this build writes packages (the page's WebAssembly build has no
// zip library).
bool PracticePackagesAvailable();

// The page's files that a package takes, in the order they are listed.
extern const std::vector<std::string_view> PackagePageFiles;

// Where the page's files are taken from: the option, else the environment's
// ATAMA_WEB_DIR, else the installed page.
std::string PackageWebDir(const std::optional<std::string>& option);

struct PracticeSet {
    std::string title;
    std::vector<std::string> links; // each a practice link's fragment, "#coz?..."
    SheetLanguage language = SheetLanguage::Turkish;
    std::string identifier;         // the manifest's, unique per set
};

// The manifest, listing the given files (the manifest itself not among them).
std::string PackageManifest(const PracticeSet& set, const std::vector<std::string>& files);

// The set as the script practice-set.js.
std::string PracticeSetScript(const PracticeSet& set);

// The page's index.html with the package's scripts, which must run before
// the page's own.
std::string PackageIndex(std::string_view index);

// One file of the package, in the zip's order: its bytes, or (fromPage) the
// page's file of that name, which the writer copies (index.html with the
// package's scripts put in, PackageIndex).
struct PackageEntry {
    std::string name;
    std::string bytes;
    bool fromPage = false;
};

// The package's files, the manifest first; the page's are named only, so
// that a build without the page's folder at hand (the page itself) can make
// the same package from the files it is served.
std::vector<PackageEntry> PackageEntries(const PracticeSet& set);

// The entries as the page takes them, the scripts that index.html gets
// before its first:
//   {"scripts": "...", "entries": [{"name": "imsmanifest.xml", "text": "..."},
//                                  {"name": "index.html", "page": true}, ...]}
std::string PackageEntriesJson(const PracticeSet& set);

// Writes the package to `file`; gives the refusal, in the language, or nothing.
std::optional<std::string> WritePracticePackage(const PracticeSet& set, const std::string& file,
                                                const std::string& webDir, Language language);
