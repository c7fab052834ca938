/*
 * Checks that the version compiled into the programs, kReleaseVersion, is the one the CPack
 * configuration packages and the one each release entry of both programs' metainfo names. readFile
 * loads a whole file as text, and matches pulls the first capture group of every regex match, so
 * each test reads a file, extracts its version strings and compares each with the constant.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/version.h"

namespace {

std::string readFile(const std::string& path)
{
    // A file that cannot be opened yields an empty string, which each test treats as a read
    // failure.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> matches(const std::string& text, const std::regex& pattern)
{
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        // Group 1 is the version the pattern captures, so each pattern passed in needs exactly
        // that group.
        found.push_back((*it)[1].str());
    }
    return found;
}

}  // namespace

// The package CPack builds carries the release version the programs report.
TEST(VersionTest, PackageCarriesTheReleaseVersion)
{
    const std::string config = readFile(LOTTERY_CPACK_CONFIG);
    ASSERT_FALSE(config.empty()) << "cannot read " << LOTTERY_CPACK_CONFIG;
    const auto versions =
        matches(config, std::regex(R"re(set\(CPACK_PACKAGE_VERSION "([^"]*)"\))re"));
    // Exactly one assignment must be found, so a config that sets the version twice or never fails
    // here.
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions.front(), kReleaseVersion);
}

// Every release entry of both programs' AppStream metainfo names the release version, as
// software centres show it beside the package's.
TEST(VersionTest, MetainfoReleasesCarryTheReleaseVersion)
{
    EXPECT_FALSE(kReleaseVersion.empty());
    for (const char* program : {"vantor", "tindra"}) {
        const std::string path =
            std::string(LOTTERY_METAINFO_DIR) + "/org.dunmere." + program + ".metainfo.xml";
        const std::string metainfo = readFile(path);
        ASSERT_FALSE(metainfo.empty()) << "cannot read " << path;
        const auto versions =
            matches(metainfo, std::regex(R"re(<release\s[^>]*version="([^"]*)")re"));
        // At least one release entry is required, or the loop below would pass with nothing
        // checked.
        ASSERT_FALSE(versions.empty()) << path;
        for (const std::string& version : versions) {
            EXPECT_EQ(version, kReleaseVersion) << path;
        }
    }
}
