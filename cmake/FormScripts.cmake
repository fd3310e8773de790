# add_form_scripts(PROGRAM DIR): every *.fs file in DIR becomes a CTest test
# that runs the program's real forms through the form-script driver, each in
# a fresh scratch folder (the data files are written in the working folder).
function(add_form_scripts program dir)
  file(GLOB scripts CONFIGURE_DEPENDS "${dir}/*.fs")
  foreach(script IN LISTS scripts)
    get_filename_component(stem "${script}" NAME_WE)
    set(work "${CMAKE_CURRENT_BINARY_DIR}/formscript-work/${program}-${stem}")
    add_test(NAME "formscript.${program}.${stem}"
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
              ${CMAKE_COMMAND} -DWORK=${work} -DDRIVER=$<TARGET_FILE:formscript>
                               -DCHECKLINES=$<TARGET_FILE:checklines>
                               -DPROGRAM=${program} -DSCRIPT=${script}
                               -P ${PROJECT_SOURCE_DIR}/cmake/RunFormScript.cmake)
  endforeach()
endfunction()
