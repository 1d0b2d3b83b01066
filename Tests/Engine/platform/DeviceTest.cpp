#include "Engine/platform/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Kestrane {
namespace {

/// Sets the three locale variables for the test's length, and then puts back what was there.
class LocaleEnvironment {
public:
    LocaleEnvironment(const char* all, const char* numeric, const char* lang) {
        Set("LC_ALL", all);
        Set("LC_NUMERIC", numeric);
        Set("LANG", lang);
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : _saved) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? setenv(name, value, 1) : unsetenv(name);
    }

    std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

TEST(DeviceTest, TheSystemLanguageIsTheLocaleThatNumbersAreWrittenIn) {
    struct Case {
        const char *all, *numeric, *lang, *tag;
    };
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de-DE"},
        {nullptr, nullptr, "sr_RS@latin", "sr-RS"},
        {nullptr, "pt_BR.UTF-8", "en_GB.UTF-8", "pt-BR"},
        {"", "", "fr_FR", "fr-FR"},  // an empty variable is no setting
        {"tr_TR.UTF-8", "de_DE", "de_DE", "tr-TR"},
        {"C", nullptr, "de_DE.UTF-8", "en-US"},  // the C locale names no language, and overrules the rest
        {nullptr, "C.UTF-8", "de_DE.UTF-8", "en-US"},
        {nullptr, nullptr, nullptr, "en-US"},
    };
    for (const Case& c : cases) {
        const LocaleEnvironment environment(c.all, c.numeric, c.lang);
        EXPECT_EQ(Device::SystemLanguage(), c.tag) << (c.lang ? c.lang : "(no LANG)");
    }
}

}  // namespace
}  // namespace Kestrane
