# The fonts that the app uses, copied from their packages into the resources. src/platform/text/font.cpp names them.

set(fonts
    truetype/quicksand/Quicksand-Bold.ttf
    truetype/leckerli-one/LeckerliOne-Regular.ttf
    opentype/lobster/lobster.otf
    opentype/dancingscript/DancingScript-Bold.otf
    truetype/cabinsketch/CabinSketch-Bold.ttf
    opentype/kaushanscript/KaushanScript-Regular.otf
    truetype/comfortaa/Comfortaa-Bold.ttf
    opentype/comic-neue/ComicNeue-Bold.otf
    truetype/noto/NotoSans-Bold.ttf
    truetype/noto/NotoSansArabic-Bold.ttf
    truetype/noto/NotoSansHebrew-Bold.ttf
    truetype/droid/DroidSansFallbackFull.ttf
    truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)
list(TRANSFORM fonts REPLACE "^(.+)/([^/]+)$" "/usr/share/fonts/\\1/\\2;Fonts/\\2")
tinsel_copy_resources(fonts ${fonts})
