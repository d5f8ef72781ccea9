# Runs PROGRAMA with ARGUMENTOS (a list) and fails unless it ends with exit
# status STATUS and its output and errors together match the regular
# expression ESPERADO. A crash shows as a status that is not a number.
execute_process(COMMAND ${PROGRAMA} ${ARGUMENTOS}
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros TIMEOUT 50)
string(CONCAT texto "${saida}" "${erros}")
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "${PROGRAMA} ${ARGUMENTOS}: exit status ${status}, expected ${STATUS}\n${texto}")
endif()
if(NOT texto MATCHES "${ESPERADO}")
  message(FATAL_ERROR "${PROGRAMA} ${ARGUMENTOS}: output does not match '${ESPERADO}':\n${texto}")
endif()
if(texto MATCHES "Sanitizer|runtime error")
  message(FATAL_ERROR "${PROGRAMA} ${ARGUMENTOS}:\n${texto}")
endif()
