# The browser build: the libraries the engine links, built for WebAssembly by scripts/web-deps.sh
# into SKYRAID_WEB_DEPS, given the names the desktop build finds them by. They are linked by path:
# emscripten's own -lSDL2_* flags would fetch its ports instead.
set(SKYRAID_WEB_DEPS "" CACHE PATH "Prefix of the libraries built for WebAssembly")
if(NOT EXISTS "${SKYRAID_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "SKYRAID_WEB_DEPS (${SKYRAID_WEB_DEPS}) holds no libSDL2.a: build with ./web.sh")
endif()

# SQLite is C.
enable_language(C)

# C++ exceptions: without them a catch (bad content data, say) never runs in the page.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# What the browser's C++ library lacks, filled in by small headers of our own.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_SOURCE_DIR}/engine/web/compat)

function(skyraid_web_library name)
  add_library(${name} INTERFACE IMPORTED)
  set(libs)
  foreach(file IN LISTS ARGN)
    list(APPEND libs ${SKYRAID_WEB_DEPS}/lib/${file})
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}"
    INTERFACE_INCLUDE_DIRECTORIES "${SKYRAID_WEB_DEPS}/include/SDL2;${SKYRAID_WEB_DEPS}/include")
endfunction()
skyraid_web_library(SDL2::SDL2 libSDL2.a)
skyraid_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a libfreetype.a)
skyraid_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a)
skyraid_web_library(SDL2_image::SDL2_image libSDL2_image.a)

# One thread in the page: no worker threads (they would need cross-origin isolation).
add_library(Threads::Threads INTERFACE IMPORTED)

# SQLite from its one-file amalgamation; the page has one thread and no shared memory for a WAL.
add_library(skyraid_sqlite STATIC ${SKYRAID_WEB_DEPS}/sqlite/sqlite3.c)
target_include_directories(skyraid_sqlite SYSTEM PUBLIC ${SKYRAID_WEB_DEPS}/sqlite)
target_compile_options(skyraid_sqlite PRIVATE -w)
target_compile_definitions(skyraid_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_WAL SQLITE_OMIT_LOAD_EXTENSION
  SQLITE_DEFAULT_MEMSTATUS=0)
add_library(SQLite::SQLite3 ALIAS skyraid_sqlite)

# The header-only libraries come from the host's Debian packages: only their own folders are put
# on the include path, not the host's C library headers beside them.
set(host_headers ${CMAKE_CURRENT_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(dir nlohmann CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/install-deps.sh")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${host_headers}/${dir} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${host_headers})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${host_headers})

# The program as the page loads it: skyraid.js, skyraid.wasm and skyraid.data (the content folder
# and the fonts, at the paths the desktop game reads them from).
function(skyraid_web_page target)
  file(GLOB web_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/engine/web/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/app/web/*.cpp)
  target_sources(${target} PRIVATE ${web_srcs})
  target_link_libraries(${target} PRIVATE SDL2::SDL2)
  # SDL's audio resumes the page's sound at the first click or key with these; given in a file,
  # since their names start with a '$' that the build tools would expand.
  set(audio_funcs ${CMAKE_CURRENT_BINARY_DIR}/web-library-funcs.json)
  file(WRITE ${audio_funcs} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  # The fonts the window backend opens (engine/sdl/SdlBackend.h), at the same paths: the Korean and
  # Latin faces, or the Latin-only fallback when the build machine has no Korean ones. Only the
  # faces used are packed: each is megabytes of the download.
  set(font_dir /usr/share/fonts/truetype)
  set(faces nanum/NanumGothic.ttf nanum/NanumGothicBold.ttf)
  if(NOT EXISTS ${font_dir}/nanum/NanumGothic.ttf)
    message(WARNING "fonts-nanum is not installed: the page will show no Korean text")
    set(faces dejavu/DejaVuSans.ttf dejavu/DejaVuSans-Bold.ttf)
  endif()
  set(fonts)
  foreach(face IN LISTS faces)
    list(APPEND fonts "SHELL:--preload-file ${font_dir}/${face}@${font_dir}/${face}")
  endforeach()
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
    "SHELL:-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ccall','callMain']"
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${audio_funcs}
    "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/content/data@/content/data"
    ${fonts})
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
endfunction()
