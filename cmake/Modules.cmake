# Code is compiled in one of three flavours, each with its own optimisation level and precompiled header:
# the engine is hot, game code is mostly glue, and tests only have to build quickly.
set(KESTRANE_OPTIMISE_engine -O2)
set(KESTRANE_OPTIMISE_game -O1)
set(KESTRANE_OPTIMISE_test -O0)
if(KESTRANE_SANITIZE)
    set(KESTRANE_OPTIMISE_engine -O1)
    set(KESTRANE_OPTIMISE_game -O0)
endif()

# Third-party compile flags apply to every target alike, or the precompiled headers could not be shared.
include_directories(${PROJECT_SOURCE_DIR})
include_directories(SYSTEM ${Bullet_INCLUDE_DIRS} ${Fonts_INCLUDE_DIRS} ${SDL_INCLUDE_DIRS} ${Sound_INCLUDE_DIRS})
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT FMT_SHARED GTEST_HAS_PTHREAD=1 _REENTRANT)

set(KESTRANE_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${KESTRANE_EMPTY_SOURCE} CONTENT "")

function(kestrane_precompile flavour)
    add_library(pch_${flavour} OBJECT ${KESTRANE_EMPTY_SOURCE})
    target_compile_options(pch_${flavour} PRIVATE ${KESTRANE_OPTIMISE_${flavour}})
    target_precompile_headers(pch_${flavour} PRIVATE ${ARGN})
endfunction()

kestrane_precompile(engine <Engine/Precompiled.h>)
kestrane_precompile(game <Engine/Precompiled.h>)
kestrane_precompile(test <Engine/Precompiled.h> <gtest/gtest.h>)

function(kestrane_flavour target flavour)
    target_compile_options(${target} PRIVATE ${KESTRANE_OPTIMISE_${flavour}})
    target_precompile_headers(${target} REUSE_FROM pch_${flavour})
endfunction()

# kestrane_module(<target> <flavour> <folder> [USES <modules>...] [LIBRARIES <third-party>...])
# A static library of every source below the folder, apart from a program's main.cpp.
function(kestrane_module target flavour folder)
    cmake_parse_arguments(ARG "" "" "USES;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources} ${KESTRANE_EMPTY_SOURCE})
    target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_LIBRARIES})
    kestrane_flavour(${target} ${flavour})
endfunction()
