# After the page's link (cmake -P, with PAGE_DIR and SOURCE_DIR): the manifest and the icons
# beside the page, the service worker with this build's file list and the hash of those files
# (a new build, a new offline copy), and a gzipped twin of each text file for the server.
set(page_files index.html index.js index.wasm index.data manifest.webmanifest icon-192.png
               icon-512.png)
foreach(file manifest.webmanifest)
  configure_file(${SOURCE_DIR}/web/${file} ${PAGE_DIR}/${file} COPYONLY)
endforeach()
foreach(file icon-192.png icon-512.png)
  configure_file(${SOURCE_DIR}/web/icons/${file} ${PAGE_DIR}/${file} COPYONLY)
endforeach()

# The worker keeps every file: the browser asks for the manifest's icons at each visit too.
set(hashes "")
set(listed "")
foreach(file ${page_files})
  file(SHA256 ${PAGE_DIR}/${file} hash)
  string(APPEND hashes "${hash} ${file}\n")
  list(APPEND listed "'${file}'")
endforeach()
file(SHA256 ${SOURCE_DIR}/web/service_worker.js hash)
string(APPEND hashes "${hash} service_worker.js\n")
string(SHA256 build_hash "${hashes}")
string(SUBSTRING ${build_hash} 0 16 BUILD_HASH)
list(JOIN listed ", " BUILD_FILES)
configure_file(${SOURCE_DIR}/web/service_worker.js ${PAGE_DIR}/service-worker.js @ONLY)

# -n: no name or time inside, so the same file gives the same twin.
foreach(file index.html index.js index.wasm index.data manifest.webmanifest service-worker.js)
  execute_process(COMMAND gzip -9 -n -k -f ${PAGE_DIR}/${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${file} failed")
  endif()
endforeach()
message(STATUS "the page's build ${BUILD_HASH}: service-worker.js and the gzipped files")
