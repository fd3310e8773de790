# With the project-name box never edited, the record goes to "tavolen.dat".
expect_file(tavolen.dat "1.5,0.12,0.6,0.5,1.8,2,0.1,0.8,0.3,0.3,0.15,0.1,0.2,0.15,2,0.6,0.08,12,11.6,11,1.15,1.35\r\n")
