/*
 * Turns a practice set into a zip for a learning platform, or into a JSON list of the same entries
 * for a page that does its own zipping. PackageEntries fixes the files and their order, and both
 * forms are made from its result, so a change there reaches both. Entries made here carry their
 * bytes at once; those of the built page are only named, and WritePracticePackage reads them from
 * the web folder. With ATAMA_NO_ZIP defined, that function writes nothing and gives back the
 * message that packages are unavailable.
 */
#include "PracticePackage.h"

#include "Formats.h"
#include "JsonWriter.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#ifndef ATAMA_NO_ZIP
#include <zip.h>
#endif

#ifndef ATAMA_WEB_DIR
// A build can define its own folder; PackageWebDir falls back on this value last.
#define ATAMA_WEB_DIR "/usr/share/atama/web"
#endif

// Each of these must be readable in the web folder, or WritePracticePackage refuses the whole
// package. The zip, the manifest and the JSON all take the names from here.
const std::vector<std::string_view> PackagePageFiles = {
    "index.html",      "practice.js",     "sheets.js",         "atama.js",             "atama.wasm",  "atama-wasm.js",
    "atama-sheets.js", "qrcode.js",       "atama-sheets.wasm", "atama-sheets-wasm.js", "package.js",
};

namespace {

// PackageScripts spells this name out again: keep the two alike, or index.html asks for a script
// that the package does not hold.
constexpr std::string_view SetFile = "practice-set.js";
constexpr std::string_view ManifestFile = "imsmanifest.xml";
// The set's script stands first, so that window.atamaPracticeSet exists when package.js runs.
constexpr std::string_view PackageScripts =
    "<script src=\"practice-set.js\"></script>\n<script src=\"package.js\"></script>\n";

} // namespace

#ifndef ATAMA_NO_ZIP
namespace {

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Binary mode keeps the bytes of the .wasm files as they are where line ends are translated. A
// file that cannot be opened gives nothing, while an empty file gives an empty text.
std::optional<std::string> ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream whole;
    whole << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(whole).str();
}

} // namespace
#endif

bool PracticePackagesAvailable()
{
#ifdef ATAMA_NO_ZIP
    return false;
#else
    return true;
#endif
}

std::string PackageWebDir(const std::optional<std::string>& option)
{
    if (option) return *option;
    // A variable that is set but empty counts as not set. The option above is taken as given, even
    // when empty.
    if (const char* environment = std::getenv("ATAMA_WEB_DIR"); environment != nullptr && *environment != '\0') {
        return environment;
    }
    return ATAMA_WEB_DIR;
}

// The XML is put together as plain text, so the title, the identifier and the file names go
// through HtmlEscape: a bare "&" or "<" in a title would make the manifest unreadable.
std::string PackageManifest(const PracticeSet& set, const std::vector<std::string>& files)
{
    const std::string title = HtmlEscape(set.title);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml += "<manifest identifier=\"" + HtmlEscape(set.identifier) + "\" version=\"1.0\"\n"
           "          xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"\n"
           "          xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\"\n"
           "          xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
           "          xsi:schemaLocation=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd "
           "http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd "
           "http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd\">\n";
    xml += "  <metadata>\n    <schema>ADL SCORM</schema>\n    <schemaversion>1.2</schemaversion>\n  </metadata>\n";
    xml += "  <organizations default=\"atama_set\">\n    <organization identifier=\"atama_set\">\n";
    xml += "      <title>" + title + "</title>\n";
    // identifierref must equal the identifier of the resource below, as the organizations' default
    // must equal the organization's identifier: a platform follows these to get from the set to
    // index.html.
    xml += "      <item identifier=\"atama_practice\" identifierref=\"atama_page\">\n";
    xml += "        <title>" + title + "</title>\n      </item>\n    </organization>\n  </organizations>\n";
    xml += "  <resources>\n    <resource identifier=\"atama_page\" type=\"webcontent\" adlcp:scormtype=\"sco\" "
           "href=\"index.html\">\n";
    for (const std::string& file : files) xml += "      <file href=\"" + HtmlEscape(file) + "\"/>\n";
    xml += "    </resource>\n  </resources>\n</manifest>\n";
    return xml;
}

std::string PracticeSetScript(const PracticeSet& set)
{
    std::string script = "window.atamaPracticeSet = {\"language\": ";
    script += JsonString(set.language == SheetLanguage::English ? "en" : "tr");
    script += ", \"title\": " + JsonString(set.title);
    script += ", \"identifier\": " + JsonString(set.identifier) + ", \"links\": [";
    // The comma goes before each link but the first, so none trails; a set without links gives
    // "links": [].
    for (std::size_t i = 0; i < set.links.size(); ++i) script += (i == 0 ? "\n  " : ",\n  ") + JsonString(set.links[i]);
    script += "]};\n";
    return script;
}

std::string PackageIndex(std::string_view index)
{
    // Before the page's first script, so that the page opens on the set's
    // problem and its storage already goes to the platform.
    std::string page(index);
    // Only the first match counts, and a page without a script gets the tags at its end.
    const std::size_t at = page.find("<script");
    page.insert(at == std::string::npos ? page.size() : at, PackageScripts);
    return page;
}

std::vector<PackageEntry> PackageEntries(const PracticeSet& set)
{
    std::vector<PackageEntry> entries;
    // The manifest must come first but lists the files after it, so its entry holds the place with
    // no bytes until the others are known.
    entries.push_back({std::string(ManifestFile), {}, false});
    for (const std::string_view name : PackagePageFiles) entries.push_back({std::string(name), {}, true});
    entries.push_back({std::string(SetFile), PracticeSetScript(set), false});
    std::vector<std::string> names;
    // Starts at 1 to leave the manifest out of its own list: with the 11 page files and the set
    // there are 13 entries and 12 names.
    for (std::size_t i = 1; i < entries.size(); ++i) names.push_back(entries[i].name);
    entries.front().bytes = PackageManifest(set, names);
    return entries;
}

std::string PackageEntriesJson(const PracticeSet& set)
{
    std::string json = "{\"scripts\": " + JsonString(PackageScripts) + ", \"entries\": [";
    bool first = true;
    for (const PackageEntry& entry : PackageEntries(set)) {
        json += first ? "\n  " : ",\n  ";
        first = false;
        json += "{\"name\": " + JsonString(entry.name);
        // An entry of the page has no bytes here, so it gets the flag instead of a text. Both
        // branches close the object.
        json += entry.fromPage ? std::string(", \"page\": true}") : ", \"text\": " + JsonString(entry.bytes) + "}";
    }
    json += "]}\n";
    return json;
}

// The page's files are all read before the archive is opened, so a wrong web folder is refused
// while a package already at that path is still untouched.
std::optional<std::string> WritePracticePackage(const PracticeSet& set, const std::string& file,
                                                const std::string& webDir, Language language)
{
    const ConsoleTexts& texts = ConsoleTextsFor(language);
#ifdef ATAMA_NO_ZIP
    (void)set;
    (void)file;
    (void)webDir;
    return std::string(texts.packageUnavailable);
#else
    // The page's files read in; each entry's bytes.
    std::vector<PackageEntry> entries = PackageEntries(set);
    for (PackageEntry& entry : entries) {
        if (!entry.fromPage) continue;
        std::optional<std::string> bytes = ReadWhole(webDir + "/" + entry.name);
        if (!bytes) return Fill(texts.webDirMissing, {Quoted(webDir)});
        // index.html is the one page file that is changed on its way into the package.
        entry.bytes = entry.name == "index.html" ? PackageIndex(*bytes) : std::move(*bytes);
    }

    const auto refusal = [&](const std::string& reason) {
        return Fill(texts.packageWriteError, {Quoted(file), reason});
    };
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        // There is no archive to ask for its error yet, so the bare code is wrapped in a
        // zip_error_t. The reason is copied into a string before zip_error_fini frees what the
        // text may point to.
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, error);
        const int system = zip_error_code_system(&zipError);
        std::string reason = system != 0 ? ErrnoText(system, language) : zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return refusal(reason);
    }
    // A fixed time, so that the same set makes the same package.
    constexpr time_t PackageTime = 1704067200; // 2024-01-01
    for (const PackageEntry& entry : entries) {
        // The buffer is not copied, and the last 0 leaves it ours to free. libzip reads it only in
        // zip_close, so entries must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = source == nullptr ? -1
                                                    : zip_file_add(archive, entry.name.c_str(), source,
                                                                   ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // The archive takes over the source only when the add succeeds, so after a failed one
            // it is still ours to free.
            if (source != nullptr) zip_source_free(source);
            std::string reason = zip_strerror(archive);
            zip_discard(archive);
            return refusal(reason);
        }
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), PackageTime, 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }
    // The zip is really written here, so a full disk shows up only now. A failed close leaves the
    // archive open: the reason is taken from it first, then it is discarded.
    if (zip_close(archive) != 0) {
        zip_error_t* zipError = zip_get_error(archive);
        const int system = zip_error_code_system(zipError);
        std::string reason = system != 0 ? ErrnoText(system, language) : zip_error_strerror(zipError);
        zip_discard(archive);
        return refusal(reason);
    }
    return std::nullopt;
#endif
}
