# The game's 32-bit keys, as settings of the build: cmake -DQUILLBROOK_DEVICE_KEY=0x12345678 ...
function(add_key name default description)
    set(${name} ${default} CACHE STRING "${description}")
    set_property(SOURCE Classes/Player/BuildKeys.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${name}=${${name}})
endfunction()

add_key(QUILLBROOK_GLOBAL_KEY 0x51b700c4 "The save scrambler's global key")
add_key(QUILLBROOK_DEVICE_KEY 0x7a3e19d5 "The save scrambler's device key; saves made under another do not load")
add_key(QUILLBROOK_TEXTURE_KEY_0 0x9c41e7a2 "Part 0 of the key of texture archives")
add_key(QUILLBROOK_TEXTURE_KEY_1 0x36d80b5f "Part 1 of the key of texture archives")
add_key(QUILLBROOK_TEXTURE_KEY_2 0xe2157c93 "Part 2 of the key of texture archives")
add_key(QUILLBROOK_TEXTURE_KEY_3 0x48af62d1 "Part 3 of the key of texture archives")
