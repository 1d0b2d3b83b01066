# Fonts, flags and country names come from system packages. They are copied beside the build's own assets, so that an installed game
# is self-contained.

# kestrane_system_asset(<folder under Assets> <file name> <folders to search>...)
function(kestrane_system_asset folder name)
    find_file(source ${name} PATHS ${ARGN} NO_DEFAULT_PATH NO_CACHE REQUIRED)
    file(COPY ${source} DESTINATION ${PROJECT_BINARY_DIR}/Assets/${folder} FOLLOW_SYMLINK_CHAIN)
endfunction()

kestrane_system_asset(Fonts LeagueSpartan-Black.otf /usr/share/fonts/opentype/league-spartan)
kestrane_system_asset(Fonts Roboto-Black.ttf /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF)
kestrane_system_asset(Fonts Roboto-Medium.ttf /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF)
kestrane_system_asset(Fonts DejaVuSans-Bold.ttf /usr/share/fonts/truetype/dejavu)
kestrane_system_asset(Countries iso_3166-1.json /usr/share/iso-codes/json)

find_path(KESTRANE_FLAGS_DIR fr.png PATHS /usr/share/iso-flags-png-320x240 NO_DEFAULT_PATH REQUIRED)
file(GLOB flags ${KESTRANE_FLAGS_DIR}/??.png)
file(COPY ${flags} DESTINATION ${PROJECT_BINARY_DIR}/Assets/Flags FOLLOW_SYMLINK_CHAIN)
