# The libraries of packages.txt, as targets.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 raqm icu-uc icu-i18n)
pkg_check_modules(STORAGE REQUIRED IMPORTED_TARGET spng libturbojpeg libdeflate libzip pugixml stb icu-uc)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo cairo-ft)
