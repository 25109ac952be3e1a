# The web page: index.html, index.js, index.wasm and index.data (the typeface) in the build
# folder, nothing loaded from elsewhere.
set(font_dir /usr/share/fonts/truetype/dejavu)
add_executable(tunnel-runner-web app/web_main.cpp)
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
  "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
  "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
set_property(TARGET tunnel-runner-web APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/shell.html)
