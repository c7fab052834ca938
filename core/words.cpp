/*
 * Looks up the program's texts in a gettext catalogue by context and text, finds the folder the
 * catalogues live in, and fills numbered places in patterns.
 */
#include "words.h"

#include <libintl.h>

#include <clocale>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/catalogue_folders.h"

namespace {

// The domain useCatalogue named, kept here (gettext keeps only the pointer it is given); gettext's
// own default domain until then.
std::string g_domainName;
const char* g_domain = nullptr;

// gettext keeps a context apart from its text by an EOT character, as its pgettext does.
std::string keyOf(const char* context, const char* text)
{
    std::string key = context;
    key += '\004';
    key += text;
    return key;
}

}  // namespace

void useCatalogue(const char* domain, const std::string& folder)
{
    g_domainName = domain;
    g_domain = g_domainName.c_str();
    bindtextdomain(g_domain, folder.c_str());
    bind_textdomain_codeset(g_domain, "UTF-8");
}

std::string catalogueFolder()
{
    std::error_code error;
    // On any error reading the link, the installed folder is used. The character check after
    // starts_with makes the build tree match only as a whole path component, so a sibling folder
    // sharing its prefix does not count.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string_view buildTree = kBuildTree;
    if (!error && program.string().starts_with(buildTree) &&
        (program.string().size() == buildTree.size() ||
         program.string()[buildTree.size()] == '/')) {
        return kBuildCatalogues;
    }
    return kInstalledCatalogues;
}

std::string words(const char* context, const char* text)
{
    const std::string key = keyOf(context, text);
    const char* found = dcgettext(g_domain, key.c_str(), LC_MESSAGES);
    // gettext hands back the very pointer it was given when it has no translation, so comparing
    // pointers detects a miss, and the text without its context is returned.
    return found == key.c_str() ? std::string(text) : std::string(found);
}

std::string wordsCount(const char* context, const char* singular, const char* plural,
                       std::uint64_t n)
{
    const std::string key = keyOf(context, singular);
    const char* found =
        dcngettext(g_domain, key.c_str(), plural, static_cast<unsigned long>(n), LC_MESSAGES);
    if (found == key.c_str()) {
        return singular;
    }
    // On a miss dcngettext returns its own msgid or plural pointer, chosen by n, so either way the
    // English form is given back.
    if (found == plural) {
        return plural;
    }
    return found;
}

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // For a next that is not a digit, place wraps to a huge value and the checks refuse it.
        // Example: "%2 of %1" with "a" and "b" gives "b of a".
        const auto place = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && place < values.size()) {
            text += *(values.begin() + place);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
