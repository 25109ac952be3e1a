// Stands in for <sqlite3.h> on the include path of the game folders and the content.
#error \
    "the game folders and content do not talk to SDL, OpenGL ES, OpenAL or SQLite: go through platform/"
