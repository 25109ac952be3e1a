# The web page: index.html, index.js, index.wasm and index.data (the typeface) in the build
# folder, with the manifest, the icons, the service worker and a gzipped twin of each text
# file beside them, nothing loaded from elsewhere.
set(font_dir /usr/share/fonts/truetype/dejavu)

# The typeface cut down to the glyphs the font atlas bakes (scripts/subset-fonts), by a Python
# that has fontTools (Debian's python3-fonttools, for /usr/bin/python3).
if(NOT TUNNEL_FONT_PYTHON)
  foreach(python /usr/bin/python3 python3)
    execute_process(COMMAND ${python} -c "import fontTools" RESULT_VARIABLE no_fonttools
                    OUTPUT_QUIET ERROR_QUIET)
    if(NOT no_fonttools)
      set(TUNNEL_FONT_PYTHON ${python} CACHE STRING "a Python with fontTools")
      break()
    endif()
  endforeach()
  if(NOT TUNNEL_FONT_PYTHON)
    message(FATAL_ERROR "no Python with fontTools: install python3-fonttools (scripts/setup-web)")
  endif()
endif()
set(page_fonts ${CMAKE_BINARY_DIR}/fonts/DejaVuSans.ttf ${CMAKE_BINARY_DIR}/fonts/DejaVuSans-Bold.ttf)
add_custom_command(
  OUTPUT ${page_fonts}
  COMMAND ${TUNNEL_FONT_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/subset-fonts ${CMAKE_BINARY_DIR}/fonts
          ${PROJECT_SOURCE_DIR}/ui/strings.cpp ${font_dir}/DejaVuSans.ttf ${font_dir}/DejaVuSans-Bold.ttf
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/subset-fonts ${PROJECT_SOURCE_DIR}/ui/strings.cpp
          ${font_dir}/DejaVuSans.ttf ${font_dir}/DejaVuSans-Bold.ttf
  COMMENT "The page's typeface: the glyphs the game draws")
add_custom_target(tunnel-runner-web-fonts DEPENDS ${page_fonts})

add_executable(tunnel-runner-web app/web_main.cpp)
add_dependencies(tunnel-runner-web tunnel-runner-web-fonts)
set_target_properties(tunnel-runner-web PROPERTIES OUTPUT_NAME index SUFFIX .html)
target_compile_options(tunnel-runner-web PRIVATE ${TUNNEL_WARNINGS})
target_link_libraries(tunnel-runner-web PRIVATE tunnel_app)
target_link_options(tunnel-runner-web PRIVATE
  "SHELL:--shell-file ${PROJECT_SOURCE_DIR}/web/shell.html"
  -sMINIFY_HTML=0
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_tunnel_runner_state,_tunnel_runner_fixed_frame_time,_tunnel_runner_step
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString
  # The font is found where the desktop finds it: the same path in the page's file system.
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
# Installable and offline (cmake/web_offline.cmake), after every link.
add_custom_command(TARGET tunnel-runner-web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          -P ${PROJECT_SOURCE_DIR}/cmake/web_offline.cmake)
set(page_sources web/shell.html web/service_worker.js web/manifest.webmanifest web/icons/icon-192.png
                 web/icons/icon-512.png cmake/web_offline.cmake)
list(TRANSFORM page_sources PREPEND ${PROJECT_SOURCE_DIR}/)
set_property(TARGET tunnel-runner-web APPEND PROPERTY LINK_DEPENDS ${page_sources} ${page_fonts})
