# The web build (emcmake): WebGL 2 for GLES 3, the browser's audio through Emscripten's
# OpenAL, the browser's storage for the store. The header-only libraries come from the
# system; only their own folders go on the path, since /usr/include as a whole would bring
# the host's C library into the WebAssembly build.
set(web_include ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${web_include})
foreach(dir nlohmann glm CLI stb)
  if(NOT EXISTS ${web_include}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${web_include}/${dir} SYMBOLIC)
  endif()
endforeach()

add_library(tunnel_web_headers INTERFACE)
target_include_directories(tunnel_web_headers SYSTEM INTERFACE ${web_include})
add_library(nlohmann_json::nlohmann_json ALIAS tunnel_web_headers)

# The device libraries of the desktop build, as Emscripten provides them.
add_library(tunnel_web_gles INTERFACE)
target_link_options(tunnel_web_gles INTERFACE -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2)
add_library(PkgConfig::GLES ALIAS tunnel_web_gles)
add_library(tunnel_web_openal INTERFACE)
target_link_libraries(tunnel_web_openal INTERFACE openal)
add_library(PkgConfig::OPENAL ALIAS tunnel_web_openal)
add_library(tunnel_web_none INTERFACE)
add_library(PkgConfig::ALSA ALIAS tunnel_web_none)
add_library(PkgConfig::SQLITE ALIAS tunnel_web_none)
