# Installs the build into a scratch prefix and checks the desktop
# integration landed where desktops look for it.
file(REMOVE_RECURSE ${ZIEL})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${ZIEL}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(fehler "")
foreach(datei bin/wissolant
              share/applications/${APP_ID}.desktop
              share/metainfo/${APP_ID}.metainfo.xml)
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

file(READ ${ZIEL}/share/applications/${APP_ID}.desktop desktop)
if(NOT desktop MATCHES "\nIcon=${APP_ID}\n" OR NOT desktop MATCHES "\nExec=wissolant\n")
  string(APPEND fehler "desktop file does not start wissolant with its icon\n")
endif()

if(fehler)
  message(FATAL_ERROR "${fehler}")
endif()
message(STATUS "installation complete in ${ZIEL}")
