# What a publisher decides for a build: cmake --preset release -DKESTRANE_CONSOLE_CODE=...
include(GNUInstallDirs)

set(KESTRANE_PRIVACY_POLICY_URL "https://kestrane.example/privacy" CACHE STRING "The page behind the settings panel's privacy policy")
set(KESTRANE_TERMS_OF_USE_URL "https://kestrane.example/terms" CACHE STRING "The page behind the settings panel's terms of use")
set(KESTRANE_GEO_IP_TEXT_URL "https://ipapi.co/country/" CACHE STRING "Answers with the caller's bare country code; empty for none")
set(KESTRANE_GEO_IP_JSON_URL "https://ipwho.is/" CACHE STRING "Answers with a JSON object that holds country_code; empty for none")
set(KESTRANE_CONSOLE_CODE "" CACHE STRING "The four digits that unlock the developer console; empty, it never unlocks")

if(NOT KESTRANE_CONSOLE_CODE MATCHES "^([0-9][0-9][0-9][0-9])?$")
    message(FATAL_ERROR "KESTRANE_CONSOLE_CODE must be four digits, or empty.")
endif()

# The game's own files go where a system keeps games' data. Not share/kestrane: installed to ~/.local, that is the save folder.
set(KESTRANE_INSTALLED_ASSETS ${CMAKE_INSTALL_DATADIR}/games/kestrane)
file(RELATIVE_PATH KESTRANE_ASSETS_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/games/kestrane)
configure_file(cmake/BuildConfig.h.in generated/BuildConfig.h @ONLY ESCAPE_QUOTES)
