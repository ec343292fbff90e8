# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch prefix and checks the desktop
# integration landed where desktops look for it.
file(REMOVE_RECURSE ${ZIEL})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${ZIEL}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(fehler "")
foreach(datei games/wissolant
              share/applications/${APP_ID}.desktop
              share/metainfo/${APP_ID}.metainfo.xml
              share/man/man6/wissolant.6.gz
              share/doc/wissolant/copyright
              share/doc/wissolant/changelog.gz)
  if(NOT EXISTS ${ZIEL}/${datei})
    string(APPEND fehler "missing ${datei}\n")
  endif()
endforeach()

foreach(groesse 16 32 48 64 128 256)
  set(icon ${ZIEL}/share/icons/hicolor/${groesse}x${groesse}/apps/${APP_ID}.png)
  if(NOT EXISTS ${icon})
    string(APPEND fehler "missing icon ${groesse}x${groesse}\n")
    continue()
  endif()
  # PNG: signature (8 bytes), IHDR length and type (8), then width and height, big-endian.
  file(READ ${icon} kopf OFFSET 0 LIMIT 24 HEX)
  string(SUBSTRING "${kopf}" 0 16 signatur)
  string(SUBSTRING "${kopf}" 32 8 breite_hex)
  string(SUBSTRING "${kopf}" 40 8 hoehe_hex)
  math(EXPR breite "0x${breite_hex}")
  math(EXPR hoehe "0x${hoehe_hex}")
  if(NOT signatur STREQUAL "89504e470d0a1a0a")
    string(APPEND fehler "${groesse}x${groesse}: not a PNG\n")
  elseif(NOT breite EQUAL groesse OR NOT hoehe EQUAL groesse)
    string(APPEND fehler "${groesse}x${groesse}: picture is ${breite}x${hoehe}\n")
  endif()
endforeach()

# The entry must start the program this very installation put in place,
# wherever the prefix is.
file(READ ${ZIEL}/share/applications/${APP_ID}.desktop desktop)
if(NOT desktop MATCHES "\nIcon=${APP_ID}\n")
  string(APPEND fehler "desktop file does not name the icon ${APP_ID}\n")
endif()
if(NOT desktop MATCHES "\nExec=([^\n]*)\n")
  string(APPEND fehler "desktop file has no Exec line\n")
else()
  set(exec "${CMAKE_MATCH_1}")
  if(NOT exec STREQUAL "${ZIEL}/games/wissolant")
    string(APPEND fehler "desktop file starts '${exec}', not ${ZIEL}/games/wissolant\n")
  else()
    execute_process(COMMAND test -f "${exec}" -a -x "${exec}" RESULT_VARIABLE ausfuehrbar)
    file(READ "${exec}" magie OFFSET 0 LIMIT 4 HEX)
    if(NOT ausfuehrbar EQUAL 0 OR NOT magie STREQUAL "7f454c46")
      string(APPEND fehler "desktop file starts '${exec}', which is no executable program\n")
    endif()
  endif()
endif()

if(fehler)
  message(FATAL_ERROR "${fehler}")
endif()
message(STATUS "installation complete in ${ZIEL}")
