// placeholder until the folder gets its first class
