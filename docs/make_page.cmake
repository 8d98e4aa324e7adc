# cmake -DCMARK_GFM=... -DREADME=README.md -DPAGE=out.html -P make_page.cmake
# The README in HTML, its tables included; raw HTML in it is left out, as
# cmark-gfm does by default.
execute_process(COMMAND ${CMARK_GFM} --extension table --extension autolink ${README}
                OUTPUT_VARIABLE body RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmark-gfm could not read ${README}")
endif()
file(WRITE ${PAGE} "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>Vantorel</title>
<style>
body { max-width: 50em; margin: 2em auto; padding: 0 1em; font-family: sans-serif; line-height: 1.5; }
table { border-collapse: collapse; } th, td { border: 1px solid #888; padding: 0.2em 0.5em; }
pre, code { background: #f4f4f4; } img { max-width: 100%; }
</style>
</head>
<body>
${body}</body>
</html>
")
