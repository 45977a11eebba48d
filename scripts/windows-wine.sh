#!/usr/bin/env bash
# wine_japanese_fonts WINE: in the Wine prefix $WINEPREFIX, the Japanese interface fonts of
# Windows (Meiryo UI, Yu Gothic UI, MS UI Gothic), which Wine lacks, are replaced by Debian's
# IPA P Gothic, which Wine finds through fontconfig. Sourced by the scripts that run the Windows
# program under Wine.
wine_japanese_fonts() {
    local wine="$1" family
    for family in "Meiryo UI" "Yu Gothic UI" "MS UI Gothic" "MS Shell Dlg" "MS Shell Dlg 2"; do
        "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$family" /t REG_SZ \
            /d "IPAPGothic" /f >/dev/null 2>&1
    done
    "${wine%/*}/wineserver" -w
}
