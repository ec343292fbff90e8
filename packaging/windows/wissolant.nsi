; SPDX-FileCopyrightText: 2026 Wissolant contributors
; SPDX-License-Identifier: GPL-3.0-or-later
;
; The installer for Windows (64 bit), made by scripts/windows.sh:
;   makensis -DVERSION=<x.y.z> -DPROGRAMM=<wissolant.exe> -DSYMBOL=<wissolant.ico> -DGROESSE_KB=<n>
;            -DQUELLEN=<repository> -DAUSGABE=<setup.exe> wissolant.nsi
; Puts the game into Program Files with a Start-menu entry for every user and
; an uninstaller listed among the installed programs. "/S" installs and
; uninstalls without a window. The players' highscores live in their own
; folders (%APPDATA%\Wissolant) and stay when the game goes.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestSupportedOS Win10

!include "MUI2.nsh"

!define FIRMA "Wissolant"
!define UNINSTALL_SCHLUESSEL "Software\Microsoft\Windows\CurrentVersion\Uninstall\Wissolant"

Name "Wissolant"
OutFile "${AUSGABE}"
InstallDir "$PROGRAMFILES64\Wissolant"
; A second installation finds the first where it put it.
InstallDirRegKey HKLM "${UNINSTALL_SCHLUESSEL}" "InstallLocation"
BrandingText "Wissolant ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "Wissolant"
VIAddVersionKey /LANG=1031 "FileDescription" "Wissolant ${VERSION} einrichten"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${SYMBOL}"
!define MUI_UNICON "${SYMBOL}"
; The game's own picture beside the last page (packaging/windows/seitenbild.sh).
!define MUI_WELCOMEFINISHPAGE_BITMAP "${QUELLEN}/packaging/windows/seitenbild.bmp"
!insertmacro MUI_PAGE_LICENSE "${QUELLEN}/LICENSES/GPL-3.0-or-later.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\wissolant.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Section "Wissolant"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "/oname=wissolant.exe" "${PROGRAMM}"
  File "/oname=LIZENZ.txt" "${QUELLEN}/LICENSES/GPL-3.0-or-later.txt"
  File "/oname=LIZENZ-Schrift.txt" "${QUELLEN}/LICENSES/OFL-1.1.txt"
  WriteUninstaller "$INSTDIR\Deinstallieren.exe"
  CreateShortcut "$SMPROGRAMS\Wissolant.lnk" "$INSTDIR\wissolant.exe" "" "$INSTDIR\wissolant.exe" 0

  WriteRegStr HKLM "${UNINSTALL_SCHLUESSEL}" "DisplayName" "Wissolant"
  WriteRegStr HKLM "${UNINSTALL_SCHLUESSEL}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_SCHLUESSEL}" "Publisher" "${FIRMA}"
  WriteRegStr HKLM "${UNINSTALL_SCHLUESSEL}" "DisplayIcon" "$INSTDIR\wissolant.exe,0"
  WriteRegStr HKLM "${UNINSTALL_SCHLUESSEL}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_SCHLUESSEL}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
  WriteRegStr HKLM "${UNINSTALL_SCHLUESSEL}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_SCHLUESSEL}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_SCHLUESSEL}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_SCHLUESSEL}" "EstimatedSize" ${GROESSE_KB}
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$INSTDIR\wissolant.exe"
  Delete "$INSTDIR\LIZENZ.txt"
  Delete "$INSTDIR\LIZENZ-Schrift.txt"
  Delete "$INSTDIR\Deinstallieren.exe"
  ; Only when empty: a settings file someone put beside the program stays.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Wissolant.lnk"
  DeleteRegKey HKLM "${UNINSTALL_SCHLUESSEL}"
SectionEnd
