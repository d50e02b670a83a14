# TANKS_SANITIZE=address,undefined or TANKS_SANITIZE=thread builds everything instrumented.
# Any sanitizer report aborts the program, so a test with a report fails.
if(TANKS_SANITIZE)
  add_compile_options(-fsanitize=${TANKS_SANITIZE} -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=${TANKS_SANITIZE})
  if(TANKS_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize-recover=all)
  endif()
endif()
