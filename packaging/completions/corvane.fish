# fish completion for corvane; its options take one dash (-o).
complete -c corvane -f
complete -c corvane -o cli -d 'Run in command-line mode (no window)'
complete -c corvane -o account -x -d 'Account name or web address'
complete -c corvane -o passcode -x -d 'Master passcode'
complete -c corvane -o pin -x -d '4-digit PIN'
complete -c corvane -o version -x -d 'Password version (1 = default)'
complete -c corvane -o type -x -a '0\t"Website (8)" 1\t"Banking (16)" 2\t"WiFi (64)"' -d 'Password type'
complete -c corvane -o special -d 'Include special characters'
complete -c corvane -o v3 -d 'Use the Argon2id v3 algorithm instead of legacy MD5'
complete -c corvane -o h -o help -d 'List the options'
